/*
 * Both lookups join root and name directly and share one texture cache; the optional one first
 * tests that the file exists.
 */
#include "kit/game_images.h"

#include "engine/platform/files.h"

namespace zf {

TextureId game_image(const std::string& image) { return texture_load_cached(files_game_root() + image); }

TextureId optional_game_image(const std::string& image) {
    const std::string path = files_game_root() + image;
    return image_exists(path) ? texture_load_cached(path) : 0;
}

}  // namespace zf
