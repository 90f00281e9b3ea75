// Colour quantisation for indexed PNGs, made for flat art with anti-aliased edges and soft
// shadows: no dithering. An image with at most 256 colours gets its exact palette;
// otherwise a variance-based median cut over the image's colours (premultiplied, so colour
// on nearly clear pixels counts little, and weighted towards green and alpha) gives the
// first palette and a few k-means passes refine it. Fully transparent pixels keep an entry
// of their own, and opaque pixels only take opaque entries. Deterministic: the result
// depends on the pixels only.
#pragma once

#include <cstddef>

#include "tools/assetgen/png_encoder.h"

namespace zf {

struct Quantised {
    IndexedImage image;
    int error = 0;       // visible_error of the indexed image against the original
    bool exact = false;  // every colour of the image kept as it was
};

// At most `max_colours` entries (2 to 256), one of them for clear pixels if there are any.
Quantised quantise(const RgbaImage& image, size_t max_colours = 256);

// The image an indexed one decodes to.
RgbaImage expand(const IndexedImage& image);

// How far `changed` looks from `original` (same size): the largest change of a colour
// channel, averaged over a 5 x 5 patch, over a black or a white background (the extremes, as
// blending is linear in the background), in 0..255 steps. The patch forgives an edge pixel
// or a tiny dot that moved a little and still catches bands and shifted areas.
int visible_error(const RgbaImage& original, const RgbaImage& changed);

}  // namespace zf
