// The game's command line:
//   zorvan-futbol [--headless] [--fast] [--seed N] [--root DIR]
//                 [--start title|web|test-runner|automation|gallery|ui-gallery]
//                 [--screenshot FILE --frames N] [--input FILE]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/sdl/run_loop.h"

namespace zf {

struct CommandLine {
    EngineConfig engine;
    RunOptions run;
    std::string start;       // empty: the default first screen
    std::string input_path;  // an input script to replay (engine/ui/input_script.h)
};

// Parses argv; on a bad argument returns nothing and fills error.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error);

}  // namespace zf
