/*
 * Decodes an image, looks for the smallest PNG that still looks right and swaps it into place on
 * disk. pack_png_file runs the chain: read_image_rgba decodes, pack_image chooses between
 * truecolour and indexed encodings, and write_file stores the winner in a temporary that is
 * renamed onto the target. Empty bytes carry an encoding failure from pack_image to pack_png_file,
 * which logs it.
 */
#include "tools/assetgen/png_packer.h"

#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "stb_image.h"
#include "tools/assetgen/quantiser.h"

namespace zf {

namespace {

// The palette sizes tried. The error does not always grow as the palette shrinks, so each
// is tried.
constexpr size_t kPaletteSizes[] = {256, 192, 160, 128, 112, 96, 80, 64, 56, 48, 40, 32, 24, 16};

// Clear pixels become clear black; true when every pixel is opaque.
bool normalise_clear(RgbaImage& image) {
    bool opaque = true;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        if (image.pixels[i + 3] == 0) image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 0;
        opaque = opaque && image.pixels[i + 3] == 255;
    }
    return opaque;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close(), because buffered bytes may only fail when flushed. A failed open ends
    // here too, as the stream keeps its error state.
    return static_cast<bool>(file);
}

}  // namespace

Packed pack_image(const RgbaImage& source, const PackOptions& options) {
    RgbaImage image = source;
    bool opaque = normalise_clear(image);
    Packed best;
    best.form = opaque ? PngForm::Rgb : PngForm::Rgba;
    // The lossless fallback. If its bytes come back empty, the first indexed file that encodes
    // within the limit takes its place.
    best.bytes = encode_truecolour(image, !opaque);
    // Fewer colours pack tighter: the smallest file within the error limit wins.
    size_t exact_size = kPaletteSizes[0] + 1;  // palettes this large or larger keep every colour
    for (size_t colours : kPaletteSizes) {
        // An image of 100 opaque colours is exact at 256, so exact_size becomes 100; 192 down to
        // 112 would repeat that palette and are skipped, and 96 is tried next.
        if (colours >= exact_size) continue;
        Quantised quantised = quantise(image, colours);
        if (quantised.exact) exact_size = quantised.image.palette.size();
        if (quantised.error > options.max_error) continue;
        std::vector<uint8_t> indexed = encode_indexed(quantised.image);
        if (!indexed.empty() && (best.bytes.empty() || indexed.size() < best.bytes.size()))
            best = {std::move(indexed), PngForm::Indexed, quantised.error};
    }
    return best;
}

bool read_image_rgba(const std::string& path, RgbaImage& out) {
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the buffer RGBA whatever the file holds; `channels` merely
    // receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        log_line("[Assets] cannot read image " + path + ": " + (reason ? reason : "unknown error"));
        return false;
    }
    out = RgbaImage(width, height);
    out.pixels.assign(data, data + out.pixels.size());
    stbi_image_free(data);
    return true;
}

bool pack_png_file(const std::string& in, const std::string& out, const PackOptions& options, Packed* result) {
    RgbaImage image;
    if (!read_image_rgba(in, image)) return false;
    Packed packed = pack_image(image, options);
    if (packed.bytes.empty()) {
        log_line("[Assets] cannot encode " + in + " (zlib failed)");
        return false;
    }
    std::string temporary = out + ".packing";
    if (!write_file(temporary, packed.bytes) || std::rename(temporary.c_str(), out.c_str()) != 0) {
        std::remove(temporary.c_str());
        log_line("[Assets] cannot write " + out);
        return false;
    }
    // Moved last, once the bytes are on disk; on failure `*result` is left untouched.
    if (result) *result = std::move(packed);
    return true;
}

}  // namespace zf
