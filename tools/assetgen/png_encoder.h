// PNG writing for the packer: 8-bit truecolour (RGB or RGBA) and 8-bit indexed images
// (PLTE, plus tRNS when an entry is not opaque). Each image is encoded with several filter
// plans (one filter for every row, or the best filter per row) and zlib strategies at level
// 9; the smallest stream wins and ties go to the plan tried first, so the same pixels always
// give the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zf {

// Straight-alpha RGBA, 4 bytes per pixel, rows top to bottom.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

using Colour = std::array<uint8_t, 4>;  // r, g, b, a (straight)

// One palette index per pixel; at most 256 palette entries.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<Colour> palette;
    std::vector<uint8_t> indices;
};

// The whole PNG file. `keep_alpha` false writes RGB and drops the alpha channel. Empty if
// zlib fails.
std::vector<uint8_t> encode_truecolour(const RgbaImage& image, bool keep_alpha);
std::vector<uint8_t> encode_indexed(const IndexedImage& image);

}  // namespace zf
