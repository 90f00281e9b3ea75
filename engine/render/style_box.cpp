// Style box drawing.
//
// A flat box is built from contours: closed rings of points around the box, all with the same
// number of points so that neighbouring contours can be stitched point for point into strips.
// Rounded corners get corner_detail + 1 points each; square corners get three (the corner and a
// point on each side level with the inner corner of the border, so colours change where the
// border does). The contours, outside in:
//   shadow fade edge, shadow edge (offset box), feather edge, box edge, border's inner edge,
//   inner feather edge.
// Strips between them are the shadow's fade, the outer feather, the border and the border-to-fill
// feather. The innermost contour (always convex) is filled from the centres of its corners: a fan
// per corner, a quad along each side and one across the middle, so no triangle is a sliver
// spanning the box (rasterisers pay per block a triangle touches). Triangles of no area (a side
// without border) are left out.
// Corner detail 0 picks the segments per corner from the largest radius, so that the outline
// strays at most CORNER_TOLERANCE from the true curve.
// A drawer that fades per pixel gets most boxes as layers of exact rounded rectangles instead
// (see round_box.h): the shadow, the border as a band along the edge, and the fill inside it on
// top, fading into the border over the same pixel the polygon's inner feather covers.
// A box without a rounded corner (its polygon has no curve to stray from), an outline without
// fill, hard edges and a clearly translucent fill inside uneven corners keep the polygon.
#include "engine/render/style_box.h"

#include <cmath>
#include <vector>

#include "engine/render/draw_list_writer.h"
#include "engine/render/round_box.h"

namespace zf {

namespace {

constexpr float FEATHER = 1.0f;     // width of the anti-aliased edge
constexpr int MAX_CORNER_DETAIL = 64;
constexpr float SEAM_SQ = 1e-6f;    // contour points closer than this are the same place
constexpr float MIN_TWICE_AREA = 1e-4f;
constexpr float CORNER_TOLERANCE = 0.25f;  // px, for automatic corner detail
// How much of a border an exact box may show through a translucent fill: its width there
// times the share of it the fill lets through, px.
constexpr float BORDER_SHOWING_THROUGH = 0.35f;

float non_negative(float v) { return v > 0 ? v : 0; }  // NaN counts as 0

// Unit vectors over a quarter turn, detail + 1 of them from (1, 0) to (0, 1).
const std::vector<Vec2>& quarter_turn(int detail) {
    thread_local int cached_detail = -1;
    thread_local std::vector<Vec2> table;
    if (cached_detail != detail) {
        table.resize(size_t(detail) + 1);
        for (int j = 0; j <= detail; ++j) {
            const float a = float(j) * (PI * 0.5f) / float(detail);
            table[size_t(j)] = {std::cos(a), std::sin(a)};
        }
        cached_detail = detail;
    }
    return table;
}

// The box as it is drawn: clamped radii and borders, shared by all its contours.
struct BoxLayout {
    Rect box;
    float radius[4] = {};  // top-left, top-right, bottom-right, bottom-left
    BoxSides border;
    bool has_border = false;
    int detail = 1;
    size_t point_count = 0;

    bool round(int corner) const { return radius[corner] > 0; }
};

// Segments per quarter turn for the largest corner, its feather included.
int auto_detail(const BoxLayout& l) {
    const float radius = std::max({l.radius[0], l.radius[1], l.radius[2], l.radius[3]}) + FEATHER;
    if (radius <= CORNER_TOLERANCE) return 1;
    const float step = 2.0f * std::acos(1.0f - CORNER_TOLERANCE / radius);
    return std::clamp(int(std::ceil(PI * 0.5f / step)), 1, MAX_CORNER_DETAIL);
}

BoxLayout layout_box(const StyleBoxFlat& s, const Rect& rect) {
    BoxLayout l;
    const BoxSides& e = s.expand_margin;
    l.box = rect.grow(e.left, e.top, e.right, e.bottom);
    const float limit = std::min(l.box.w, l.box.h) * 0.5f;
    const BoxCorners& c = s.corner_radius;
    const float wanted[4] = {c.top_left, c.top_right, c.bottom_right, c.bottom_left};
    for (int k = 0; k < 4; ++k) l.radius[k] = std::min(non_negative(wanted[k]), limit);

    const BoxSides& b = s.border_width;
    l.border = {non_negative(b.left), non_negative(b.top), non_negative(b.right), non_negative(b.bottom)};
    // Borders wider than the box share it in proportion.
    const float across = l.border.left + l.border.right, down = l.border.top + l.border.bottom;
    if (across > l.box.w) l.border.left *= l.box.w / across, l.border.right *= l.box.w / across;
    if (down > l.box.h) l.border.top *= l.box.h / down, l.border.bottom *= l.box.h / down;
    l.has_border = across > 0 || down > 0;

    l.detail = s.corner_detail > 0 ? std::min(s.corner_detail, MAX_CORNER_DETAIL) : auto_detail(l);
    for (int k = 0; k < 4; ++k) l.point_count += l.round(k) ? size_t(l.detail) + 1 : 3;
    return l;
}

// One contour: its rectangle, the radii of its corners on each axis and, for square corners,
// how far along each side the extra points sit.
struct ContourShape : RoundedRect {
    BoxSides notch;
};

void build_contour(const BoxLayout& l, const ContourShape& s, std::vector<Vec2>& out) {
    out.clear();
    const std::vector<Vec2>& quarter = quarter_turn(l.detail);
    const Rect& r = s.rect;
    for (int k = 0; k < 4; ++k) {
        const float sx = CORNER_SX[k], sy = CORNER_SY[k];
        const Vec2 anchor{sx < 0 ? r.x : r.x + r.w, sy < 0 ? r.y : r.y + r.h};
        if (l.round(k)) {
            const Vec2 centre{anchor.x - sx * s.rx[k], anchor.y - sy * s.ry[k]};
            const bool swap = k % 2 == 1;  // top-right and bottom-left sweep from the vertical
            for (const Vec2& u : quarter) {
                const float ux = swap ? u.y : u.x, uy = swap ? u.x : u.y;
                out.push_back({centre.x + sx * s.rx[k] * ux, centre.y + sy * s.ry[k] * uy});
            }
            continue;
        }
        const Vec2 along_x{-sx * (sx < 0 ? s.notch.left : s.notch.right), 0};
        const Vec2 along_y{0, -sy * (sy < 0 ? s.notch.top : s.notch.bottom)};
        // Clockwise, the even corners are reached along a vertical side, the odd ones along a
        // horizontal side.
        out.push_back(anchor + (k % 2 == 0 ? along_y : along_x));
        out.push_back(anchor);
        out.push_back(anchor + (k % 2 == 0 ? along_x : along_y));
    }
}

// The centre of each corner's curve (the corner itself when square), clockwise from the top left.
void corner_centres(const ContourShape& s, Vec2 out[4]) {
    const Rect& r = s.rect;
    for (int k = 0; k < 4; ++k) {
        const float sx = CORNER_SX[k], sy = CORNER_SY[k];
        out[k] = {(sx < 0 ? r.x : r.x + r.w) - sx * s.rx[k], (sy < 0 ? r.y : r.y + r.h) - sy * s.ry[k]};
    }
}

// The box moved and grown by d on every side, its rounded corners growing with it.
ContourShape grown_shape(const BoxLayout& l, Vec2 offset, float d, const BoxSides& notch) {
    ContourShape s;
    s.rect = l.box.grow(d, d, d, d);
    s.rect.x += offset.x, s.rect.y += offset.y;
    for (int k = 0; k < 4; ++k) s.rx[k] = s.ry[k] = l.round(k) ? l.radius[k] + d : 0;
    s.notch = notch;
    return s;
}

// A rectangle shrunk by per-side amounts, its corner radii shrinking on the matching axis.
ContourShape shrunk_shape(const ContourShape& from, const BoxSides& by) {
    ContourShape s;
    s.rect = from.rect.grow(-by.left, -by.top, -by.right, -by.bottom);
    s.rect.w = std::max(s.rect.w, 0.0f), s.rect.h = std::max(s.rect.h, 0.0f);
    const float side_x[4] = {by.left, by.right, by.right, by.left};
    const float side_y[4] = {by.top, by.top, by.bottom, by.bottom};
    for (int k = 0; k < 4; ++k) {
        s.rx[k] = non_negative(from.rx[k] - side_x[k]);
        s.ry[k] = non_negative(from.ry[k] - side_y[k]);
    }
    return s;
}

// A box's vertices and triangles, written straight into the list's buffers within the upper
// bounds given. Triangles of no area are left out.
class BoxWriter {
public:
    BoxWriter(DrawList& dl, size_t vertex_count, size_t index_count) : out_(dl, 0, vertex_count, index_count) {}

    uint32_t vertex(Vec2 p, uint32_t color) { return out_.vertex(p, color); }
    uint32_t contour(const std::vector<Vec2>& pts, uint32_t color) {
        const uint32_t first = out_.next_vertex();
        for (const Vec2& p : pts) vertex(p, color);
        return first;
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c, Vec2 pa, Vec2 pb, Vec2 pc) {
        const Vec2 ab = pb - pa, ac = pc - pa;
        if (std::fabs(ab.x * ac.y - ab.y * ac.x) < MIN_TWICE_AREA) return;
        out_.triangle(a, b, c);
    }
    // The strip between two contours whose vertices start at a and b.
    void strip(uint32_t a, const std::vector<Vec2>& pa, uint32_t b, const std::vector<Vec2>& pb) {
        const uint32_t n = uint32_t(pa.size());
        for (uint32_t j = 0; j < n; ++j) {
            const uint32_t k = (j + 1) % n;
            triangle(a + j, a + k, b + k, pa[j], pa[k], pb[k]);
            triangle(a + j, b + k, b + j, pa[j], pb[k], pb[j]);
        }
    }
    // Fills the contour pts (built for shape), whose vertices start at rim, in colour.
    void fill(const BoxLayout& l, const ContourShape& shape, uint32_t rim, const std::vector<Vec2>& pts,
              uint32_t color) {
        Vec2 centre[4];
        corner_centres(shape, centre);
        const uint32_t hub = vertex(centre[0], color);
        for (int k = 1; k < 4; ++k) vertex(centre[k], color);
        uint32_t at = 0;
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t count = l.round(int(k)) ? uint32_t(l.detail) + 1 : 3;
            for (uint32_t j = at; j + 1 < at + count; ++j)
                triangle(hub + k, rim + j, rim + j + 1, centre[k], pts[j], pts[j + 1]);
            at += count;
            const uint32_t next = (k + 1) % 4, last = at - 1, first = at % uint32_t(pts.size());
            triangle(hub + k, rim + last, rim + first, centre[k], pts[last], pts[first]);
            triangle(hub + k, rim + first, hub + next, centre[k], pts[first], centre[next]);
        }
        triangle(hub, hub + 1, hub + 2, centre[0], centre[1], centre[2]);
        triangle(hub, hub + 2, hub + 3, centre[0], centre[2], centre[3]);
    }

private:
    DrawListWriter out_;
};

struct Contours {
    std::vector<Vec2> a, b, c, d;
};

Contours& scratch_contours() {
    thread_local Contours c;
    return c;
}

// A shadow that is not offset lies wholly under an opaque body, so only its fade shows: its
// solid part is left out, which spares a big panel filling its whole area a second time.
bool body_hides_shadow(const StyleBoxFlat& s, const BoxLayout& l) {
    return s.shadow_offset.x == 0 && s.shadow_offset.y == 0 && s.draw_center && s.bg_color.a >= 1.0f &&
           (!l.has_border || s.border_color.a >= 1.0f);
}

void draw_shadow(const StyleBoxFlat& s, const BoxLayout& l, BoxWriter& out) {
    const float fade = std::max(non_negative(s.shadow_size), s.anti_aliased ? FEATHER : 0.0f);
    Contours& c = scratch_contours();
    const ContourShape solid_shape = grown_shape(l, s.shadow_offset, 0, {});
    build_contour(l, solid_shape, c.a);
    const uint32_t solid = out.contour(c.a, s.shadow_color.packed());
    if (!body_hides_shadow(s, l)) out.fill(l, solid_shape, solid, c.a, s.shadow_color.packed());
    if (fade <= 0) return;
    build_contour(l, grown_shape(l, s.shadow_offset, fade, {}), c.b);
    out.strip(solid, c.a, out.contour(c.b, s.shadow_color.with_alpha(0).packed()), c.b);
}

// The feather outside the box edge. Each stretch of it takes the colour drawn just inside: the
// border's where the border has width, the fill's elsewhere (nothing without a fill).
void draw_outer_feather(const StyleBoxFlat& s, const std::vector<Vec2>& edge, const std::vector<Vec2>& inner,
                        const std::vector<Vec2>& feather, BoxWriter& out) {
    const uint32_t border = s.border_color.packed(), fill = s.bg_color.packed();
    const uint32_t border_clear = s.border_color.with_alpha(0).packed(), fill_clear = s.bg_color.with_alpha(0).packed();
    auto bordered = [&](size_t j) {
        const Vec2 d = edge[j] - inner[j];
        return dot(d, d) > SEAM_SQ;
    };
    const size_t n = edge.size();
    bool in_run = false;
    uint32_t run_color = 0, run_edge = 0, first_edge = UINT32_MAX, first_color = 0;
    for (size_t j = 0; j < n; ++j) {
        const size_t k = (j + 1) % n;
        const bool on_border = bordered(j) || bordered(k);
        if (!on_border && !s.draw_center) {
            in_run = false;
            continue;
        }
        const uint32_t color = on_border ? border : fill, clear = on_border ? border_clear : fill_clear;
        if (!in_run || color != run_color) {
            run_edge = out.vertex(edge[j], color);
            out.vertex(feather[j], clear);
            if (j == 0) first_edge = run_edge, first_color = color;
        }
        uint32_t end_edge;
        if (k == 0 && first_edge != UINT32_MAX && first_color == color) {
            end_edge = first_edge;
        } else {
            end_edge = out.vertex(edge[k], color);
            out.vertex(feather[k], clear);
        }
        out.triangle(run_edge, end_edge, end_edge + 1, edge[j], edge[k], feather[k]);
        out.triangle(run_edge, end_edge + 1, run_edge + 1, edge[j], feather[k], feather[j]);
        in_run = true, run_color = color, run_edge = end_edge;
    }
}

// How far the fill keeps inside the border's inner edge: the feather from the border into the
// fill, only on sides that have a border.
BoxSides fill_inset(const BoxLayout& l, const ContourShape& inner) {
    auto feather_width = [](float border_width, float room) {
        return border_width > 0 ? std::min(FEATHER, room * 0.5f) : 0.0f;
    };
    const BoxSides& b = l.border;
    const Rect& ir = inner.rect;
    return {feather_width(b.left, ir.w), feather_width(b.top, ir.h), feather_width(b.right, ir.w),
            feather_width(b.bottom, ir.h)};
}

void draw_body(const StyleBoxFlat& s, const BoxLayout& l, BoxWriter& out) {
    Contours& c = scratch_contours();
    std::vector<Vec2>& edge = c.a;
    const ContourShape edge_shape = grown_shape(l, {}, 0, l.border);
    build_contour(l, edge_shape, edge);
    const uint32_t fill = s.bg_color.packed();

    if (!l.has_border) {
        if (!s.draw_center) return;
        out.fill(l, edge_shape, out.contour(edge, fill), edge, fill);
        if (s.anti_aliased) {
            const BoxSides notch = BoxSides::all(FEATHER);
            build_contour(l, grown_shape(l, {}, FEATHER, notch), c.b);
            draw_outer_feather(s, edge, edge, c.b, out);
        }
        return;
    }

    std::vector<Vec2>& inner = c.b;
    ContourShape inner_shape = shrunk_shape(edge_shape, l.border);
    inner_shape.notch = {};
    build_contour(l, inner_shape, inner);
    const uint32_t border = s.border_color.packed();
    const uint32_t inner_first = out.contour(inner, border);
    out.strip(out.contour(edge, border), edge, inner_first, inner);

    if (!s.anti_aliased) {
        if (s.draw_center) out.fill(l, inner_shape, out.contour(inner, fill), inner, fill);
        return;
    }
    std::vector<Vec2>& core = c.c;
    const ContourShape core_shape = shrunk_shape(inner_shape, fill_inset(l, inner_shape));
    build_contour(l, core_shape, core);
    const uint32_t core_first = out.contour(core, s.draw_center ? fill : s.border_color.with_alpha(0).packed());
    out.strip(inner_first, inner, core_first, core);
    if (s.draw_center) out.fill(l, core_shape, core_first, core, fill);

    const BoxSides& b = l.border;
    const BoxSides notch{b.left + FEATHER, b.top + FEATHER, b.right + FEATHER, b.bottom + FEATHER};
    build_contour(l, grown_shape(l, {}, FEATHER, notch), c.d);
    draw_outer_feather(s, edge, inner, c.d, out);
}

// The layers of an exact box. The border is a band from the edge to the fill's own edge,
// where the fill is whole, so the fill drawn over it blends into it over the feather alone; in
// a corner whose inner edge is a quarter ellipse the band reaches in to the circle inside it,
// under the fill. A translucent fill shows the border through it there, so such a box keeps
// its polygon unless the border shows through less than the polygon's own error (how far the
// inner corners are from round, times how much the fill lets through). False when the box is
// left to the polygon.
bool draw_exact(const StyleBoxFlat& s, const BoxLayout& l, bool shadow, DrawList& dl) {
    const bool rounded = l.round(0) || l.round(1) || l.round(2) || l.round(3);
    if (stroke_fade() != StrokeFade::PerPixel || !s.anti_aliased || !s.draw_center || !rounded) return false;
    const ContourShape edge = grown_shape(l, {}, 0, {});
    const ContourShape inner = shrunk_shape(edge, l.border);
    const BoxSides inset = fill_inset(l, inner);
    const ContourShape fill = shrunk_shape(inner, inset);
    float uneven = 0;
    for (int k = 0; k < 4; ++k) uneven = std::max(uneven, std::fabs(fill.rx[k] - fill.ry[k]));
    if (l.has_border && (1.0f - s.bg_color.a) * uneven > BORDER_SHOWING_THROUGH) return false;

    if (shadow) {
        const float fade = std::max(non_negative(s.shadow_size), FEATHER);
        draw_rounded_rect(dl, grown_shape(l, s.shadow_offset, 0, {}), fade, s.shadow_color, body_hides_shadow(s, l));
    }
    if (!l.has_border) {
        draw_rounded_rect(dl, edge, FEATHER, s.bg_color);
        return true;
    }
    EdgeBand band;
    for (Side side : {Side::Left, Side::Top, Side::Right, Side::Bottom})
        band.depth[int(side)] = l.border[side] > 0 ? l.border[side] + inset[side] : 0;
    for (int k = 0; k < 4; ++k) band.inner_radius[k] = std::min(fill.rx[k], fill.ry[k]);
    draw_rounded_rect(dl, edge, FEATHER, s.border_color, false, &band);
    draw_rounded_rect(dl, fill, FEATHER, s.bg_color);
    return true;
}

}  // namespace

float StyleBox::content_margin(Side side) const {
    const float m = content_margins[side];
    return m >= 0 ? m : default_content_margin(side);
}

Vec2 StyleBox::minimum_size() const {
    return {content_margin(Side::Left) + content_margin(Side::Right),
            content_margin(Side::Top) + content_margin(Side::Bottom)};
}

// Shadow first, then the fill, border and feathers, all in one command.
void StyleBoxFlat::draw(DrawList& dl, const Rect& rect) const {
    const BoxLayout l = layout_box(*this, rect);
    if (!(l.box.w > 0 && l.box.h > 0) || !std::isfinite(l.box.x + l.box.y + l.box.w + l.box.h)) return;
    const bool shadow = shadow_color.a > 0 && (shadow_size > 0 || shadow_offset.x != 0 || shadow_offset.y != 0);
    if (!shadow && !draw_center && !l.has_border) return;
    if (draw_exact(*this, l, shadow, dl)) return;
    // Room for every contour and feather run, and the four corner centres of each fill.
    const size_t n = l.point_count;
    BoxWriter out(dl, 9 * n + 12, 30 * n + 72);
    if (shadow) draw_shadow(*this, l, out);
    draw_body(*this, l, out);
}

int StyleBoxFlat::opaque_rects(const Rect& rect, Rect* out) const {
    const BoxLayout l = layout_box(*this, rect);
    if (!draw_center || !(bg_color.a >= 1.0f) || (l.has_border && !(border_color.a >= 1.0f))) return 0;
    const float reach = std::max({l.radius[0], l.radius[1], l.radius[2], l.radius[3]});
    int count = 0;
    for (const Rect& band : {l.box.grow(0, -reach, 0, -reach), l.box.grow(-reach, 0, -reach, 0)}) {
        if (band.w > 0 && band.h > 0 && std::isfinite(band.x + band.y + band.w + band.h)) out[count++] = band;
        if (reach == 0) break;  // both the same
    }
    return count;
}

std::shared_ptr<StyleBoxFlat> flat_box(Color fill, float corner, BoxSides margins) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = fill;
    box->corner_radius = BoxCorners::all(corner);
    box->content_margins = margins;
    return box;
}

std::shared_ptr<StyleBoxFlat> flat_box(Color fill, Color border, BoxSides border_width, float corner,
                                       BoxSides margins) {
    auto box = flat_box(fill, corner, margins);
    box->border_color = border;
    box->border_width = border_width;
    return box;
}

// A bar of the given thickness across the middle of the rect.
void StyleBoxLine::draw(DrawList& dl, const Rect& rect) const {
    if (!(thickness > 0)) return;
    if (vertical) {
        const float x = rect.x + (rect.w - thickness) * 0.5f;
        dl.add_rect_filled({x, rect.y - grow_begin, thickness, rect.h + grow_begin + grow_end}, color);
    } else {
        const float y = rect.y + (rect.h - thickness) * 0.5f;
        dl.add_rect_filled({rect.x - grow_begin, y, rect.w + grow_begin + grow_end, thickness}, color);
    }
}

}  // namespace zf
