/*
 * Walks the arguments once from left to right, writing each option straight into the CommandLine.
 * Options with a value take the next argument through a shared lambda that moves the loop index
 * on. The first bad argument ends the walk with nullopt and a filled error. Settings that depend
 * on several options are settled after the loop, so --screenshot and --frames may come in either
 * order.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace zf {

// Succeeds only when the whole text is one number in range: "12x" fails because end stops at the
// x, and empty or overflowing text fails through ec. A leading minus is accepted, a leading plus
// or space is not.
static bool parse_number(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop past the value, so the next turn does not read it as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            cl.engine.headless = true;
        } else if (a == "--fast") {
            cl.engine.fast = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parse_number(v, n)) { error = "--seed takes a whole number, not '" + v + "'"; return std::nullopt; }
            cl.engine.seed = static_cast<uint64_t>(n);
            cl.engine.seeded = true;
        } else if (a == "--root") {
            if (!value(cl.engine.root)) return std::nullopt;
        } else if (a == "--start") {
            if (!value(cl.start)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(cl.run.screenshot_path)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(cl.input_path)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parse_number(v, n) || n < 1 || n > std::numeric_limits<int>::max()) {
                error = "--frames takes a count from 1 to " + std::to_string(std::numeric_limits<int>::max());
                return std::nullopt;
            }
            cl.run.screenshot_frames = static_cast<int>(n);
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // Zero here means that no --frames was given, since the loop refuses counts below 1.
    if (!cl.run.screenshot_path.empty() && cl.run.screenshot_frames == 0) cl.run.screenshot_frames = 1;
    // Headless screenshots are taken at the size the game is designed for, and only the
    // frames they show are drawn.
    if (cl.engine.headless) {
        cl.run.draw_every_frame = false;
        cl.engine.window_width = 720;
        cl.engine.window_height = 1280;
    }
    return cl;
}

}  // namespace zf
