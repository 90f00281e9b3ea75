// Ball skin ids, in the order the skin painter knows them. "default" is the plain ball.
#pragma once

#include <array>
#include <string_view>

namespace zf {

inline constexpr std::array<std::string_view, 7> BALL_SKINS = {"default", "gold",  "neon",    "chrome",
                                                               "lava",    "ice",   "obsidian"};

}  // namespace zf
