#include "engine/render/round_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list_writer.h"

namespace zf {

namespace {

constexpr int MAX_CUTS = 8;

// Distinct cut positions along one axis, in order.
struct Cuts {
    float at[MAX_CUTS];
    int count = 0;
};

// Cuts at the given positions; those of a band's depth only where the side has a band.
Cuts make_cuts(std::initializer_list<float> values) {
    Cuts c;
    for (float v : values) {
        if (std::isnan(v)) continue;
        int i = 0;
        while (i < c.count && c.at[i] < v) ++i;
        if (i < c.count && c.at[i] == v) continue;
        for (int j = c.count; j > i; --j) c.at[j] = c.at[j - 1];
        c.at[i] = v;
        ++c.count;
    }
    return c;
}

// How a cell fades: its vertices' edge coordinates are ((p - origin) * scale, radius, core).
// All zero fades nowhere.
struct CellFade {
    Vec2 origin{};
    Vec2 scale{};
    float radius = 0, core = 0;

    EdgeFade at(Vec2 p) const { return {{(p.x - origin.x) * scale.x, (p.y - origin.y) * scale.y}, radius, core}; }
};

// The shape's corners, squared off where either radius is 0.
struct Corners {
    float rx[4], ry[4];
    float largest = 0;
};

// Radii are held to half the rectangle, so that no two corners overlap.
Corners corners_of(const RoundedRect& s) {
    Corners c;
    for (int k = 0; k < 4; ++k) {
        const bool round = s.rx[k] > 0 && s.ry[k] > 0;
        c.rx[k] = round ? std::min(s.rx[k], s.rect.w * 0.5f) : 0;
        c.ry[k] = round ? std::min(s.ry[k], s.rect.h * 0.5f) : 0;
        c.largest = std::max({c.largest, c.rx[k], c.ry[k]});
    }
    return c;
}

// A corner fades by the offset from its centre, each axis scaled so that the quarter ellipse
// is where that offset reaches the larger radius: the fade is then at most `fade` wide all
// round (a square corner fades by the distance from its point). A band's corner keeps the
// ring down to `inner` whole.
CellFade corner_fade(const Rect& r, const Corners& c, int k, float units, float inner) {
    const float sx = CORNER_SX[k], sy = CORNER_SY[k], rx = c.rx[k], ry = c.ry[k];
    const Vec2 anchor{sx < 0 ? r.x : r.x + r.w, sy < 0 ? r.y : r.y + r.h};
    const float m = std::max(rx, ry);
    inner = std::clamp(inner, 0.0f, m);
    CellFade f;
    f.origin = {anchor.x - sx * rx, anchor.y - sy * ry};
    f.scale = {units * (rx > 0 ? m / rx : 1), units * (ry > 0 ? m / ry : 1)};
    f.radius = (m + inner) * units * 0.5f;
    f.core = (m - inner) * units * 0.5f;
    return f;
}

// A side fades by the distance across it. The band the drawer keeps whole runs from `reach`
// inside the edge to the edge: a band's depth, or for a filled shape deeper than any cell
// along a side reaches.
CellFade side_fade(const Rect& r, int side, float reach, float units) {
    CellFade f;
    switch (side) {
        case 0: f.origin.x = r.x + reach, f.scale.x = units; break;            // left
        case 1: f.origin.y = r.y + reach, f.scale.y = units; break;            // top
        case 2: f.origin.x = r.x + r.w - reach, f.scale.x = units; break;      // right
        default: f.origin.y = r.y + r.h - reach, f.scale.y = units; break;     // bottom
    }
    f.radius = f.core = reach * units * 0.5f;
    return f;
}

bool in_corner(const Rect& r, const Corners& c, int k, Vec2 p) {
    const bool x_in = CORNER_SX[k] < 0 ? p.x < r.x + c.rx[k] : p.x > r.x + r.w - c.rx[k];
    const bool y_in = CORNER_SY[k] < 0 ? p.y < r.y + c.ry[k] : p.y > r.y + r.h - c.ry[k];
    return x_in && y_in;
}

// The two sides (left 0, top 1, right 2, bottom 3) each corner joins, clockwise from the top left.
constexpr int CORNER_SIDES[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

// Which fade a cell of the grid takes, by where its middle lies; false for a cell not drawn.
struct Grid {
    const Rect& r;
    const Corners& c;
    float units;
    float reach;             // a filled shape's side band, deeper than any side cell
    const EdgeBand* band;

    bool side_drawn(int side) const { return !band || band->depth[side] > 0; }

    // A corner's cell is drawn when a side it joins is.
    bool corner(int k, CellFade& f) const {
        if (!side_drawn(CORNER_SIDES[k][0]) && !side_drawn(CORNER_SIDES[k][1])) return false;
        f = corner_fade(r, c, k, units, band ? band->inner_radius[k] : 0.0f);
        return true;
    }

    // A filled shape: the first and last column and row fade across their side, the rest not.
    bool filled(int i, int j, const Cuts& xs, const Cuts& ys, CellFade& f) const {
        const int side = i == 0 ? 0 : j == 0 ? 1 : i + 2 == xs.count ? 2 : j + 2 == ys.count ? 3 : -1;
        if (side >= 0) f = side_fade(r, side, reach, units);
        return true;
    }

    // A band: a cell inside the rectangle takes the band of the nearest side it lies in; one
    // outside fades across the side it is beyond, where a band runs along that side or the
    // cell lies level with a neighbouring side's band (the band's square end).
    bool banded(Vec2 mid, CellFade& f) const {
        const float inward[4] = {mid.x - r.x, mid.y - r.y, r.x + r.w - mid.x, r.y + r.h - mid.y};
        int beyond = -1, nearest = -1;
        for (int side = 0; side < 4; ++side) {
            if (inward[side] < 0) beyond = side;
            const float depth = band->depth[side];
            if (depth > 0 && inward[side] < depth && (nearest < 0 || inward[side] < inward[nearest])) nearest = side;
        }
        if (nearest < 0) return false;
        if (beyond >= 0 && beyond != nearest) {
            f = side_fade(r, beyond, reach, units);
            return true;
        }
        f = side_fade(r, nearest, band->depth[nearest], units);
        return true;
    }
};

}  // namespace

void draw_rounded_rect(DrawList& dl, const RoundedRect& shape, float fade, Color color, bool skip_inside,
                       const EdgeBand* band) {
    const Rect& r = shape.rect;
    if (!(r.w > 0 && r.h > 0 && fade > 0)) return;
    const Corners c = corners_of(shape);
    // A band's depth cuts its side's cells too; NaN leaves the cut out.
    auto depth_cut = [&](int side, float from, float sign) {
        return band && band->depth[side] > 0 ? from + sign * band->depth[side] : std::nanf("");
    };
    const Cuts xs = make_cuts({r.x - fade, r.x + c.rx[0], r.x + c.rx[3], r.x + r.w - c.rx[1], r.x + r.w - c.rx[2],
                               r.x + r.w + fade, depth_cut(0, r.x, 1), depth_cut(2, r.x + r.w, -1)});
    const Cuts ys = make_cuts({r.y - fade, r.y + c.ry[0], r.y + c.ry[1], r.y + r.h - c.ry[2], r.y + r.h - c.ry[3],
                               r.y + r.h + fade, depth_cut(1, r.y, 1), depth_cut(3, r.y + r.h, -1)});
    const Grid grid{r, c, 1.0f / fade, 2.0f * (c.largest + fade), band};
    const uint32_t packed = color.packed();
    const size_t count = size_t(xs.count - 1) * size_t(ys.count - 1);
    DrawListWriter out(dl, 0, count * 4, count * 6);
    for (int j = 0; j + 1 < ys.count; ++j) {
        for (int i = 0; i + 1 < xs.count; ++i) {
            const Rect cell{xs.at[i], ys.at[j], xs.at[i + 1] - xs.at[i], ys.at[j + 1] - ys.at[j]};
            const Vec2 mid = cell.center();
            int corner = 0;
            while (corner < 4 && !in_corner(r, c, corner, mid)) ++corner;
            CellFade f;
            const bool drawn = corner < 4 ? grid.corner(corner, f)
                               : band     ? grid.banded(mid, f)
                                          : grid.filled(i, j, xs, ys, f);
            if (!drawn || (skip_inside && f.scale.x == 0 && f.scale.y == 0)) continue;
            const Vec2 points[4] = {cell.pos(), {cell.x + cell.w, cell.y}, cell.end(), {cell.x, cell.y + cell.h}};
            const uint32_t first = out.next_vertex();
            for (Vec2 p : points) out.vertex(p, packed, {}, f.at(p));
            out.quad(first, first + 1, first + 2, first + 3);
        }
    }
}

}  // namespace zf
