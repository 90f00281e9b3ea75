// Console lines. Every part of the program writes plain lines to standard output, most of
// them prefixed by the part in square brackets ("[Global] ", "[Render] ").
// Tests can capture the lines instead of (or as well as) printing them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zf {

// Writes one line to standard output (a newline is added) and flushes.
void log_line(std::string_view line);

// Installs a hook that sees every line; pass nullptr to remove it. The hook runs after
// the line is printed. Used by tests to read what the game logged.
void log_set_hook(std::function<void(std::string_view)> hook);

// Silences standard output (the hook still sees lines); for noisy tests.
void log_set_quiet(bool quiet);

}  // namespace zf
