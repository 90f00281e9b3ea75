// Textures: CPU-side RGBA images registered under a TextureId. Backends upload a texture
// the first time it is drawn and again whenever its version changes (a font atlas grows,
// a texture built pixel by pixel is rewritten). Images load from PNG or JPG by path; an
// ".svg" asset name resolves to the PNG baked for it at asset-build time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace zf {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, straight alpha

    bool valid() const { return width > 0 && height > 0 && rgba.size() == size_t(width) * height * 4; }
    void set_pixel(int x, int y, Color c);
    Color pixel(int x, int y) const;
};

struct TextureInfo {
    int width = 0, height = 0;
    uint32_t version = 0;          // bumped by texture_update
    bool linear_filter = true;
    const Image* image = nullptr;  // pixels, owned by the registry
};

// Registers an image and returns its id (never 0).
TextureId texture_create(Image image, bool linear_filter = true);
// Declares that the texture's top-left 2 x 2 texels are opaque white. Untextured geometry
// (whose texture coordinates are 0, 0) then draws the same with this texture bound, so the
// draw list can put both into one command (fewer draw calls; font atlases do this).
void texture_mark_white_origin(TextureId id);
bool texture_has_white_origin(TextureId id);
// Replaces the pixels of a texture and bumps its version.
void texture_update(TextureId id, Image image);
// Marks a texture changed after its pixels were edited in place (see texture_pixels).
void texture_touch(TextureId id);
Image* texture_pixels(TextureId id);
// nullptr info fields for an unknown id.
TextureInfo texture_info(TextureId id);
void texture_destroy(TextureId id);

// Decodes a PNG or JPG file. Returns an invalid image (and logs) when it cannot.
Image image_load_file(const std::string& path);
// True when the file an image asset resolves to exists; reads nothing.
bool image_exists(const std::string& path);
// Encodes an image as PNG (screenshots). False, with a console line, when it cannot.
bool image_write_png(const Image& image, const std::string& path);
// Decodes PNG or JPG bytes already read from somewhere.
Image image_decode(const std::vector<uint8_t>& bytes);
// Maps an asset name to the file to read: "icons/pause.svg" -> "icons/pause.svg.png".
std::string image_resolve_path(const std::string& path);

// Loads (once) and caches the texture of an image asset by path; 0 when the file is
// missing or does not decode (logged once per path). Paths are looked up as given (callers
// join the game root) after image_resolve_path.
TextureId texture_load_cached(const std::string& path);

}  // namespace zf
