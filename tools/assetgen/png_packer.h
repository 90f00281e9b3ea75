// The asset build's PNG packer. An image is written as the smallest of 8-bit indexed PNGs
// with palettes of several sizes (those whose error stays under the limit) and a truecolour
// one (RGB when every pixel is opaque, else RGBA). Fully transparent pixels are stored as
// clear black, which draws the same and packs better. Same pixels, same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/png_encoder.h"

namespace zf {

// The largest visible_error (quantiser.h) an indexed PNG may have, in 0..255 steps. Flat
// art with soft edges gets by with few colours under it; a gradient that would show bands
// goes over it with every palette and stays truecolour.
constexpr int kDefaultMaxError = 8;

struct PackOptions {
    int max_error = kDefaultMaxError;
};

enum class PngForm { Indexed, Rgb, Rgba };

struct Packed {
    std::vector<uint8_t> bytes;  // the PNG file; empty if encoding failed
    PngForm form = PngForm::Rgba;
    int error = 0;  // the palette's error when indexed, else 0 (lossless)
};

Packed pack_image(const RgbaImage& image, const PackOptions& options);

// Any PNG (or other image stb_image reads) as 8-bit RGBA. False and a console line if the
// file is missing or damaged.
bool read_image_rgba(const std::string& path, RgbaImage& out);

// Packs the image at `in` into `out`, which may be the same path: the new file is written
// beside it and renamed into place, so a failure leaves `out` as it was. False and a
// console line on failure.
bool pack_png_file(const std::string& in, const std::string& out, const PackOptions& options,
                   Packed* result = nullptr);

}  // namespace zf
