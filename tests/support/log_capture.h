// Console lines a test reads back: every line logged while a capture exists is kept, and
// the console stays quiet meanwhile.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace zf::test {

class LogCapture {
public:
    LogCapture() {
        log_set_quiet(true);
        log_set_hook([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        log_set_hook(nullptr);
        log_set_quiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether this exact line was logged.
    bool has(std::string_view line) const { return count(line) > 0; }
    // How many times this exact line was logged.
    int count(std::string_view line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Whether any line begins with the prefix.
    bool has_line_starting(std::string_view prefix) const {
        return std::any_of(lines.begin(), lines.end(), [prefix](const std::string& line) {
            return line.starts_with(prefix);
        });
    }

    std::vector<std::string> lines;
};

}  // namespace zf::test
