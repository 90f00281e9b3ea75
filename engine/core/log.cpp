#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace zf {

static std::function<void(std::string_view)> g_hook;
static bool g_quiet = false;

void log_line(std::string_view line) {
    if (!g_quiet) {
        // One write a line: stdio locks each call, so lines from the asset tools' worker
        // threads never run together.
        std::string text;
        text.reserve(line.size() + 1);
        text.append(line).push_back('\n');
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    if (g_hook) g_hook(line);
}

void log_set_hook(std::function<void(std::string_view)> hook) { g_hook = std::move(hook); }

void log_set_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace zf
