// Images of the game root by their file name, loaded once and cached.
#pragma once

#include <string>

#include "engine/render/texture.h"

namespace zf {

// An image at the game root; 0 (with the loader's console line) when it is missing.
TextureId game_image(const std::string& image);
// An image the screen can do without: 0, silently, when it is missing.
TextureId optional_game_image(const std::string& image);

}  // namespace zf
