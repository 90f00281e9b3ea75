// Rounded rectangles drawn exactly, for drawers that fade each pixel (StrokeFade::PerPixel).
//
// A style box drawn as a polygon needs several triangles for every point of every curve, and
// software rasterisers pay per triangle. Here a filled rounded rectangle is a grid of at most
// 7 x 7 cells, cut at its corners' extents and at the band it fades over: a corner's cell
// carries the pixel's offset from the corner's centre as its edge coordinates (scaled per axis
// when the corner is a quarter ellipse), a cell along a side the distance across that side,
// and a cell inside nothing, so the drawer cuts the curve and fades the edge per pixel. A
// plain box is nine quads however large its radii. A border is drawn as a band along the edge,
// cut at its depth as well, so that the fill drawn over it overlaps it by a pixel only.
#pragma once

#include "engine/core/types.h"
#include "engine/render/draw_list.h"

namespace zf {

// A rectangle whose corners are quarter ellipses with radii rx, ry, clockwise from the top
// left. A corner with either radius 0 is square.
// Outward signs of each corner, clockwise from the top left.
inline constexpr float CORNER_SX[4] = {-1, 1, 1, -1};
inline constexpr float CORNER_SY[4] = {-1, -1, 1, 1};

struct RoundedRect {
    Rect rect;
    float rx[4] = {}, ry[4] = {};
};

// A band along the shape's edge instead of the whole shape: `depth` pixels deep from each side
// (left, top, right, bottom; 0 leaves the side out) and, in each corner, down to the circle
// of `inner_radius` about the corner's centre (0 fills the corner). A band's corners are taken
// to be circular.
struct EdgeBand {
    float depth[4] = {};
    float inner_radius[4] = {};
};

// Fills shape (or its band) in color, which fades linearly to nothing over `fade` pixels
// outside its edge (and inside a band's inner edge). With skip_inside the cells that fade
// nowhere are left out, for a layer that something opaque covers there.
void draw_rounded_rect(DrawList& dl, const RoundedRect& shape, float fade, Color color, bool skip_inside = false,
                       const EdgeBand* band = nullptr);

}  // namespace zf
