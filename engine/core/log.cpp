#include "engine/core/log.h"

#include <cstdio>

namespace zf {

static std::function<void(std::string_view)> g_hook;
static bool g_quiet = false;

void log_line(std::string_view line) {
    if (!g_quiet) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (g_hook) g_hook(line);
}

void log_set_hook(std::function<void(std::string_view)> hook) { g_hook = std::move(hook); }

void log_set_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace zf
