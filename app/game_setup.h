// What both entry points (native and browser) set up once the backend is open: the
// per-frame services, the UI with the game font, the shared state and the screens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace zf {

// The game font and its fallbacks, in the order glyphs are looked up.
std::vector<std::string> game_font_paths(const std::string& root);

// layout_size answers the backend's current layout size (720 wide, height from the window).
void setup_game(Engine& engine, std::function<Vec2()> layout_size);

}  // namespace zf
