// The game's command line:
//   zorvan-futbol [--headless] [--fast] [--seed N] [--root DIR]
//                 [--start title|web|test-runner|automation|gallery|ui-gallery]
//                 [--screenshot FILE --frames N]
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
    std::string start;  // empty: the default first screen
};

// Parses argv; on a bad argument returns nothing and fills error.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& args, std::string& error);

}  // namespace zf
