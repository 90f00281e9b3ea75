// Texture registry, image decoding (PNG/JPG through stb_image) and PNG writing.
//
// The registry hands out ids from 1 upwards and never reuses one, so an id kept by a
// retained draw list can at worst point at nothing, never at someone else's pixels.
// Everything here runs on the main thread.
#include "engine/render/texture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/files.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace zf {

namespace {

// A registered image with the state a backend needs to draw it. The pixels live here, and both
// texture_pixels() and texture_info() hand out pointers into this entry.
struct TextureEntry {
    Image image;
    // Starts at 1, while the TextureInfo returned for an unknown id carries 0, so a fresh texture
    // already differs from that default.
    uint32_t version = 1;
    bool linear_filter = true;
    bool white_origin = false;
};

struct Registry {
    TextureId next_id = 1;
    // Each entry sits in its own allocation, so adding textures never moves an Image. A pointer to
    // one holds until texture_destroy() erases its id.
    std::unordered_map<TextureId, std::unique_ptr<TextureEntry>> textures;
    std::unordered_map<std::string, TextureId> by_path;  // resolved path -> id, 0 for a failed load
};

Registry& registry() {
    // Built on the first call, so code that registers a texture during static initialisation still
    // finds a constructed registry.
    static Registry r;
    return r;
}

TextureEntry* find_entry(TextureId id) {
    auto it = registry().textures.find(id);
    return it == registry().textures.end() ? nullptr : it->second.get();
}

uint8_t channel_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The error_code overload reports trouble as false instead of throwing. Directories are refused
// too, which matters because some platforms let a stream open one.
bool is_regular_file(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// --- Image pixels ----------------------------------------------------------------------

void Image::set_pixel(int x, int y, Color c) {
    // Writes outside the image are dropped. A write that lands changes no version, so after
    // editing a registered texture the caller still has to call texture_touch().
    if (!valid() || x < 0 || y < 0 || x >= width || y >= height) return;
    // Four bytes per pixel, rows packed without padding: in an image 10 wide, pixel (3, 2) starts
    // at (2 * 10 + 3) * 4 = 92. The size_t cast keeps the product from overflowing int.
    uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    p[0] = channel_byte(c.r);
    p[1] = channel_byte(c.g);
    p[2] = channel_byte(c.b);
    p[3] = channel_byte(c.a);
}

Color Image::pixel(int x, int y) const {
    if (!valid() || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return Color::rgba8(p[0], p[1], p[2], p[3]);
}

// --- Registry --------------------------------------------------------------------------

TextureId texture_create(Image image, bool linear_filter) {
    Registry& r = registry();
    // Ids are taken even for an invalid image, since nothing is checked here;
    // texture_load_cached() tests valid() before it calls this.
    TextureId id = r.next_id++;
    auto entry = std::make_unique<TextureEntry>();
    entry->image = std::move(image);
    entry->linear_filter = linear_filter;
    r.textures.emplace(id, std::move(entry));
    return id;
}

void texture_mark_white_origin(TextureId id) {
    if (TextureEntry* entry = find_entry(id)) entry->white_origin = true;
}

bool texture_has_white_origin(TextureId id) {
    const TextureEntry* entry = find_entry(id);
    return entry && entry->white_origin;
}

void texture_update(TextureId id, Image image) {
    TextureEntry* entry = find_entry(id);
    if (!entry) {
        log_line("[Render] texture update for an unknown texture: " + std::to_string(id));
        return;
    }
    // The Image object is replaced in place, so pointers to it stay good, but its pixel buffer and
    // dimensions may be new.
    entry->image = std::move(image);
    entry->version++;
}

void texture_touch(TextureId id) {
    if (TextureEntry* entry = find_entry(id)) entry->version++;
}

Image* texture_pixels(TextureId id) {
    TextureEntry* entry = find_entry(id);
    return entry ? &entry->image : nullptr;
}

TextureInfo texture_info(TextureId id) {
    const TextureEntry* entry = find_entry(id);
    if (!entry) return {};
    return {entry->image.width, entry->image.height, entry->version, entry->linear_filter, &entry->image};
}

void texture_destroy(TextureId id) {
    Registry& r = registry();
    // The early return also protects the failed loads in by_path, which are stored as 0:
    // destroying id 0 erases no texture and so leaves those entries alone.
    if (r.textures.erase(id) == 0) return;
    // A cached asset whose texture was destroyed loads afresh next time.
    std::erase_if(r.by_path, [id](const auto& item) { return item.second == id; });
}

// --- Files -----------------------------------------------------------------------------

Image image_decode(const std::vector<uint8_t>& bytes) {
    Image image;
    // stb_image takes the length as an int, so larger input is refused before the cast below could
    // turn it negative.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return image;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the buffer is w * h * 4 bytes even
    // when channels comes back as 3 or 1.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + size_t(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

Image image_load_file(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!is_regular_file(path) || !read_file_bytes(path, bytes)) {
        log_line("[Render] image not found: " + path);
        return {};
    }
    Image image = image_decode(bytes);
    if (!image.valid()) log_line("[Render] image failed to load: " + path);
    return image;
}

std::string image_resolve_path(const std::string& path) {
    // The match is case-sensitive and looks at the end of the name only; other names pass through
    // unchanged.
    const std::string_view svg = ".svg";
    if (path.ends_with(svg)) return path + ".png";
    return path;
}

bool image_exists(const std::string& path) { return is_regular_file(image_resolve_path(path)); }

TextureId texture_load_cached(const std::string& path) {
    const std::string file = image_resolve_path(path);
    Registry& r = registry();
    // Keyed by the resolved path, so "a.svg" and "a.svg.png" share one texture. A stored 0 is
    // returned as well, which means a file that failed once is not tried again.
    if (auto it = r.by_path.find(file); it != r.by_path.end()) return it->second;
    Image image = image_load_file(file);
    TextureId id = image.valid() ? texture_create(std::move(image)) : 0;
    r.by_path.emplace(file, id);
    return id;
}

bool image_write_png(const Image& image, const std::string& path) {
    if (!image.valid()) {
        log_line("[Render] cannot write an empty image: " + path);
        return false;
    }
    // Encoded in memory, then written as one file whose every write is checked: the
    // encoder's own file writing does not report a full disk.
    std::string png;
    // The encoder may deliver its output in several pieces, so each is appended. The lambda
    // captures nothing because it must convert to a plain C function pointer; the string arrives
    // through context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // The || stops at a failed encode, so the target path is not touched unless the PNG is
    // complete in memory.
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) ||
        !files_write_atomic(path, png, FileArea::as_given)) {
        log_line("[Render] could not write image: " + path);
        return false;
    }
    return true;
}

}  // namespace zf
