// Shape tessellation: the draw list's primitives turned into solid-colour triangles.
//
// Notes:
// - Strokes are strips of "lanes" running along the path, each lane a row of vertices at a fixed
//   signed distance from it. A hard stroke has two lanes at +-width/2. A smoothed stroke fades
//   over one fringe width outside each side of its core (core width - fringe), so the alpha
//   integrated across it is exactly the width; strokes thinner than the fringe collapse the core
//   to the centre line and scale its alpha by the width instead. With StrokeFade::PerPixel the
//   stroke keeps just its two outer lanes and their edge coordinates let the drawer fade each
//   pixel: a third of the triangles of the VertexLanes form, where the core's edges are lanes of
//   their own and the outer lanes have zero alpha.
// - Joins are mitred; when a miter would be longer than MITER_LIMIT half widths the join is
//   bevelled: both pieces end square at the point and a wedge fills the outer corner.
// - Discs, rings and arcs whose polygon strays less than ROUND_TOLERANCE from the true circle are
//   drawn, when the drawer fades per pixel, as a few triangles covering the shape (a square for
//   a disc, a band of trapezoids for a ring or arc) whose edge coordinates are the offset from the
//   centre, so the drawer cuts the exact round edge with an eighth of the triangles or fewer. Hard
//   edges use the same fade over an eighth of a pixel. Coarser point counts keep their polygon,
//   which is then the intended look.
// - Polygons are cleaned (repeated and collinear points dropped), fanned when convex and ear
//   clipped otherwise. Every loop removes a point per pass, so bad input always terminates.
// - Each primitive counts its vertices and indices first, sizes the buffers once and writes
//   through them directly; intermediate points live in per-thread scratch buffers reused from
//   call to call, so steady-state drawing allocates nothing.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/draw_list_writer.h"

namespace zf {

namespace {

constexpr float FRINGE = 1.0f;          // width of the feathered edge of smoothed strokes
constexpr float MITER_LIMIT = 4.0f;     // longest miter before a join is bevelled, in half widths
constexpr float MIN_SEGMENT_SQ = 1e-8f; // consecutive points closer than this are one point
constexpr float DISC_TOLERANCE = 0.3f;  // largest gap between a disc's rim and its polygon, px
constexpr float ROUND_TOLERANCE = 0.25f; // largest gap drawn as the true circle instead, px
constexpr float HARD_EDGE_SCALE = 8.0f;  // edge units a pixel for edges drawn hard (1/8 px fade)

struct Scratch {
    std::vector<Vec2> points;
    std::vector<Vec2> normals;
    std::vector<Vec2> joins;
    std::vector<uint32_t> ring;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

bool is_finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool same_point(Vec2 a, Vec2 b) { return dot(a - b, a - b) <= MIN_SEGMENT_SQ; }

uint32_t transparent(Color c) { return c.with_alpha(0).packed(); }

// Drops repeated consecutive points (and a last point repeating the first when closed).
// Returns false when a point is not finite.
bool remove_repeats(std::vector<Vec2>& pts, bool closed) {
    size_t kept = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (!is_finite(pts[i])) return false;
        if (kept > 0 && same_point(pts[i], pts[kept - 1])) continue;
        pts[kept++] = pts[i];
    }
    while (closed && kept > 1 && same_point(pts[kept - 1], pts[0])) --kept;
    pts.resize(kept);
    return true;
}

// --- Strokes -------------------------------------------------------------------------------

StrokeFade stroke_fade_mode = StrokeFade::PerPixel;

struct StrokeProfile {
    int lanes = 2;
    float offset[4] = {};  // signed distance of each lane from the path, in increasing order
    uint32_t color[4] = {};
    float core = 0;        // half width of the solid core, in fringe widths (per-pixel fade only)
    bool fade_per_pixel = false;

    // Edge coordinates of a vertex at the given offset from the path.
    EdgeFade edge(float at) const { return fade_per_pixel ? EdgeFade{{at / FRINGE, 0}, 0, core} : EdgeFade{}; }
    // The colour at the centre line, where a bevel's wedge meets.
    uint32_t centre_color() const { return color[lanes / 2]; }
};

// How far a smoothed stroke's fade reaches from its centre line.
float smoothed_reach(float width) { return std::max(width, FRINGE) * 0.5f + FRINGE * 0.5f; }

StrokeProfile stroke_profile(Color color, float width, bool smoothed) {
    StrokeProfile p;
    const uint32_t solid = color.packed();
    if (!smoothed) {
        p.lanes = 2;
        p.offset[0] = -width * 0.5f, p.offset[1] = width * 0.5f;
        p.color[0] = p.color[1] = solid;
    } else if (stroke_fade_mode == StrokeFade::PerPixel) {
        const float reach = smoothed_reach(width);
        p.lanes = 2;
        p.offset[0] = -reach, p.offset[1] = reach;
        p.color[0] = p.color[1] = width > FRINGE ? solid : color.with_alpha(color.a * width).packed();
        p.core = (reach - FRINGE) / FRINGE;
        p.fade_per_pixel = true;
    } else if (width > FRINGE) {
        const float core = (width - FRINGE) * 0.5f;
        p.lanes = 4;
        p.offset[0] = -core - FRINGE, p.offset[1] = -core, p.offset[2] = core, p.offset[3] = core + FRINGE;
        p.color[0] = p.color[3] = transparent(color);
        p.color[1] = p.color[2] = solid;
    } else {
        p.lanes = 3;
        p.offset[0] = -FRINGE, p.offset[1] = 0, p.offset[2] = FRINGE;
        p.color[0] = p.color[2] = transparent(color);
        p.color[1] = color.with_alpha(color.a * width).packed();
    }
    return p;
}

class StrokeBuilder {
public:
    StrokeBuilder(DrawListWriter& out, const StrokeProfile& profile) : out_(out), p_(profile) {}

    // One row of lane vertices at pos, offset along dir (a unit normal, or a miter vector).
    uint32_t section(Vec2 pos, Vec2 dir) {
        const uint32_t first = out_.next_vertex();
        for (int k = 0; k < p_.lanes; ++k)
            out_.vertex(pos + dir * p_.offset[k], p_.color[k], {}, p_.edge(p_.offset[k]));
        return first;
    }
    void connect(uint32_t a, uint32_t b) {
        for (uint32_t k = 0; k + 1 < uint32_t(p_.lanes); ++k) out_.quad(a + k, a + k + 1, b + k + 1, b + k);
    }
    // Fills the outer corner of a bevelled join between the sections a (end of the incoming
    // piece) and b (start of the outgoing one); side is +1 or -1, the side of the lanes to fill.
    void wedge(Vec2 pos, uint32_t a, uint32_t b, int side) {
        const uint32_t centre = out_.vertex(pos, p_.centre_color(), {}, p_.edge(0));
        uint32_t prev = UINT32_MAX;
        for (int i = 0; i < p_.lanes; ++i) {
            const int k = side > 0 ? i : p_.lanes - 1 - i;
            if (p_.offset[k] * side <= 0) continue;
            if (prev == UINT32_MAX) out_.triangle(centre, a + k, b + k);
            else out_.quad(a + prev, b + prev, b + k, a + k);
            prev = k;
        }
    }

private:
    DrawListWriter& out_;
    const StrokeProfile& p_;
};

// Strokes a path whose consecutive points are distinct (at least two of them).
void stroke_path(DrawList& dl, const std::vector<Vec2>& pts, bool closed, const StrokeProfile& profile) {
    const size_t n = pts.size();
    const size_t segments = closed ? n : n - 1;
    std::vector<Vec2>& normals = scratch().normals;
    normals.resize(segments);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 d = pts[(i + 1) % n] - pts[i];
        d = d / std::sqrt(dot(d, d));
        normals[i] = {d.y, -d.x};
    }
    // The offset direction at each point: the normal at an open end, the miter vector at a
    // join, or zero where the join is bevelled.
    std::vector<Vec2>& joins = scratch().joins;
    joins.resize(n);
    size_t bevels = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!closed && (i == 0 || i == n - 1)) {
            joins[i] = normals[i == 0 ? 0 : segments - 1];
            continue;
        }
        const Vec2 m = normals[(i + segments - 1) % segments] + normals[i];
        const float len_sq = dot(m, m);
        const bool mitred = len_sq * MITER_LIMIT * MITER_LIMIT >= 4.0f;
        joins[i] = mitred ? m * (2.0f / len_sq) : Vec2{};
        bevels += mitred ? 0 : 1;
    }

    const size_t lanes = size_t(profile.lanes);
    const size_t wedge_indices = lanes == 4 ? 9 : 3;
    DrawListWriter out(dl, 0, n * lanes + bevels * (lanes + 1), segments * (lanes - 1) * 6 + bevels * wedge_indices);
    StrokeBuilder strip(out, profile);
    uint32_t first_in = 0, prev_out = 0;
    for (size_t i = 0; i < n; ++i) {
        uint32_t in = 0, out_section = 0;
        if (joins[i] != Vec2{}) {
            in = out_section = strip.section(pts[i], joins[i]);
        } else {
            const Vec2 n0 = normals[(i + segments - 1) % segments], n1 = normals[i];
            in = strip.section(pts[i], n0);
            out_section = strip.section(pts[i], n1);
            strip.wedge(pts[i], in, out_section, cross(n1, n0) > 0 ? -1 : 1);
        }
        if (i == 0) first_in = in;
        else strip.connect(prev_out, in);
        prev_out = out_section;
    }
    if (closed) strip.connect(prev_out, first_in);
}

bool valid_width(float width) { return std::isfinite(width) && width > 0; }

// Strokes the points already in the scratch buffer.
void stroke_scratch(DrawList& dl, bool closed, Color color, float width, bool smoothed) {
    std::vector<Vec2>& pts = scratch().points;
    if (!remove_repeats(pts, closed)) return;
    if (closed && pts.size() < 3) closed = false;  // two points: a closed path is just the segment
    if (pts.size() < 2) return;
    stroke_path(dl, pts, closed, stroke_profile(color, width, smoothed));
}

// --- Polygons ------------------------------------------------------------------------------

// Removes points that lie on the line through their neighbours (including spikes that fold back);
// they add no area and would stall ear clipping.
void remove_collinear(std::vector<Vec2>& pts) {
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            const Vec2 prev = pts[(i + pts.size() - 1) % pts.size()], next = pts[(i + 1) % pts.size()];
            const Vec2 a = pts[i] - prev, b = next - pts[i];
            const float c = cross(a, b);
            if (c * c <= 1e-12f * dot(a, a) * dot(b, b)) {
                pts.erase(pts.begin() + ptrdiff_t(i));
                changed = true;
                --i;
            }
        }
    }
}

float signed_area(const std::vector<Vec2>& pts) {
    float twice = 0;
    for (size_t i = 0; i < pts.size(); ++i) twice += cross(pts[i], pts[(i + 1) % pts.size()]);
    return twice * 0.5f;
}

bool is_convex(const std::vector<Vec2>& pts, float winding) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[(i + 1) % n] - pts[i], b = pts[(i + 2) % n] - pts[(i + 1) % n];
        if (cross(a, b) * winding <= 0) return false;
    }
    return true;
}

// Inside or on the edge of triangle abc, whose winding sign is given.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float winding) {
    return cross(b - a, p - a) * winding >= 0 && cross(c - b, p - b) * winding >= 0 &&
           cross(a - c, p - c) * winding >= 0;
}

bool is_ear(const std::vector<Vec2>& pts, const std::vector<uint32_t>& ring, size_t at, float winding) {
    const size_t m = ring.size();
    const Vec2 a = pts[ring[(at + m - 1) % m]], b = pts[ring[at]], c = pts[ring[(at + 1) % m]];
    if (cross(b - a, c - b) * winding <= 0) return false;
    for (size_t j = 0; j < m; ++j) {
        const Vec2 p = pts[ring[j]];
        if (same_point(p, a) || same_point(p, b) || same_point(p, c)) continue;
        if (in_triangle(p, a, b, c, winding)) return false;
    }
    return true;
}

// Triangulates a simple polygon whose vertices start at index base.
void ear_clip(DrawListWriter& out, const std::vector<Vec2>& pts, uint32_t base, float winding) {
    std::vector<uint32_t>& ring = scratch().ring;
    ring.resize(pts.size());
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    size_t at = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        size_t tries = 0;
        while (tries < m && !is_ear(pts, ring, at, winding)) at = (at + 1) % m, ++tries;
        // When no ear is found (self-touching or nearly degenerate input) the corner is cut anyway,
        // drawn only if it is convex, so every pass shrinks the ring.
        const uint32_t a = ring[(at + m - 1) % m], b = ring[at], c = ring[(at + 1) % m];
        if (tries < m || cross(pts[b] - pts[a], pts[c] - pts[b]) * winding > 0) {
            out.triangle(base + a, base + b, base + c);
        }
        ring.erase(ring.begin() + ptrdiff_t(at));
        if (at == ring.size()) at = 0;
    }
    out.triangle(base + ring[0], base + ring[1], base + ring[2]);
}

// Disc segments so that the rim strays at most DISC_TOLERANCE from the true circle.
int auto_segments(float radius) {
    if (radius <= DISC_TOLERANCE) return 8;
    const float step = 2.0f * std::acos(1.0f - DISC_TOLERANCE / radius);
    return std::clamp(int(std::ceil(TAU / step)), 8, 512);
}

// Points on a circle from start_angle in equal steps, by rotating a vector (no trig per point).
void circle_points(std::vector<Vec2>& out, Vec2 center, float radius, float start_angle, float step, int count) {
    out.resize(size_t(count));
    const double cos_step = std::cos(double(step)), sin_step = std::sin(double(step));
    double x = std::cos(double(start_angle)), y = std::sin(double(start_angle));
    for (int i = 0; i < count; ++i) {
        out[size_t(i)] = {center.x + float(x) * radius, center.y + float(y) * radius};
        const double nx = x * cos_step - y * sin_step;
        y = y * cos_step + x * sin_step;
        x = nx;
    }
}

// --- Round shapes drawn exactly ----------------------------------------------------------

// How far the chord of a piece spanning `step` radians strays inside a circle of this radius.
float sagitta(float radius, float step) { return radius * (1.0f - std::cos(std::fabs(step) * 0.5f)); }

bool draws_exact_circles() { return stroke_fade_mode == StrokeFade::PerPixel; }

// The fade of a round shape about `center` at pos: the offset and radius, given in pixels,
// turned into edge units (`units` of them a pixel); core is given in edge units.
EdgeFade round_edge(Vec2 pos, Vec2 center, float radius, float core, float units) {
    return {(pos - center) * units, radius * units, core};
}

// A disc as the square around it; the edge cuts at the radius within an eighth of a pixel.
void exact_disc(DrawList& dl, Vec2 center, float radius, Color color) {
    const float units = HARD_EDGE_SCALE, half = radius + 1.0f / units;
    const float core = radius * units - 0.5f;  // half the fade inside the rim, half outside
    const uint32_t packed = color.packed();
    DrawListWriter out(dl, 0, 4, 6);
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const uint32_t first = out.next_vertex();
    for (Vec2 c : corners) out.vertex(center + c, packed, {}, round_edge(center + c, center, 0, core, units));
    out.quad(first, first + 1, first + 2, first + 3);
}

// A stroke along the circle from `start` through `sweep` (a full ring when `ring`): a band of
// trapezoids whose inner corners lie inside the stroke's inner edge and whose outer sides touch
// its outer edge, so every covered pixel is inside. The pieces are as few as keep the corners
// within a couple of stroke widths of the stroke, never more than a quarter turn each.
void exact_arc(DrawList& dl, Vec2 center, float radius, float start, float sweep, bool ring, Color color,
               float width, bool smoothed) {
    const StrokeProfile p = stroke_profile(color, width, smoothed);
    const float units = smoothed ? 1.0f / FRINGE : HARD_EDGE_SCALE;
    const float reach = smoothed ? smoothed_reach(width) : width * 0.5f + 1.0f / units;
    const float core = smoothed ? p.core : width * 0.5f * units - 0.5f;
    const float outer = radius + reach, inner = std::max(radius - reach, 0.0f);
    const float slack = std::max(2.0f * reach, 2.0f);
    // Huge radii would need ever narrower pieces (none at all once the slack rounds away);
    // past 128 pieces a turn the band just covers a little more than it must.
    const float fit = 2.0f * std::acos(outer / (outer + slack));
    const float widest = fit > PI / 64 ? std::min(fit, PI / 2) : PI / 64;
    if (ring) sweep = TAU;
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / widest)));
    const float step = sweep / float(pieces), outer_corner = outer / std::cos(step * 0.5f);

    const size_t rows = size_t(ring ? pieces : pieces + 1);
    DrawListWriter out(dl, 0, rows * 2, size_t(pieces) * 6);
    const uint32_t first = out.next_vertex();
    for (size_t i = 0; i < rows; ++i) {
        const float a = start + step * float(i);
        const Vec2 dir{std::cos(a), std::sin(a)};
        for (float r : {inner, outer_corner}) {
            const Vec2 pos = center + dir * r;
            out.vertex(pos, p.color[0], {}, round_edge(pos, center, radius, core, units));
        }
    }
    for (uint32_t i = 0; i < uint32_t(pieces); ++i) {
        const uint32_t a = first + 2 * i, b = first + 2 * ((i + 1) % uint32_t(rows));
        out.quad(a, a + 1, b + 1, b);
    }
}

bool valid_rect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && r.w > 0 && r.h > 0 && std::isfinite(r.w) && std::isfinite(r.h);
}

// Corners clockwise from the top left, each with its own colour and texture coordinate.
void write_quad(DrawList& dl, TextureId texture, const Rect& r, const uint32_t colors[4], const Rect& uv) {
    DrawListWriter out(dl, texture, 4, 6);
    const uint32_t tl = out.vertex(r.pos(), colors[0], uv.pos());
    out.vertex({r.x + r.w, r.y}, colors[1], {uv.x + uv.w, uv.y});
    out.vertex(r.end(), colors[2], uv.end());
    out.vertex({r.x, r.y + r.h}, colors[3], {uv.x, uv.y + uv.h});
    out.quad(tl, tl + 1, tl + 2, tl + 3);
}

}  // namespace

void set_stroke_fade(StrokeFade fade) { stroke_fade_mode = fade; }
StrokeFade stroke_fade() { return stroke_fade_mode; }

// Filled disc: exact when its polygon would look round anyway, else a fan around the centre.
void DrawList::add_disc(Vec2 center, float radius, Color color, int segments) {
    if (!is_finite(center) || !(radius > 0) || !std::isfinite(radius)) return;
    if (draws_exact_circles() && (segments <= 0 || sagitta(radius, TAU / float(segments)) <= ROUND_TOLERANCE)) {
        exact_disc(*this, center, radius, color);
        return;
    }
    if (segments <= 0) segments = auto_segments(radius);
    segments = std::max(segments, 3);
    std::vector<Vec2>& rim = scratch().points;
    circle_points(rim, center, radius, 0, TAU / float(segments), segments);

    const uint32_t packed = color.packed();
    DrawListWriter out(*this, 0, size_t(segments) + 1, size_t(segments) * 3);
    const uint32_t hub = out.vertex(center, packed);
    for (const Vec2& p : rim) out.vertex(p, packed);
    for (uint32_t i = 0; i < uint32_t(segments); ++i) out.triangle(hub, hub + 1 + i, hub + 1 + (i + 1) % segments);
}

// Stroked arc; a sweep of a full turn or more closes into a ring of point_count - 1 pieces.
void DrawList::add_arc(Vec2 center, float radius, float start_angle, float end_angle, int point_count, Color color,
                       float width, bool smoothed) {
    if (point_count < 2 || !(radius > 0) || !valid_width(width)) return;
    const float sweep = end_angle - start_angle;
    if (!std::isfinite(sweep) || !is_finite(center) || !std::isfinite(radius)) return;
    if (sweep == 0) return;
    const bool ring = std::fabs(sweep) >= TAU - 1e-4f;
    const float piece = ring ? TAU / float(point_count - 1) : sweep / float(point_count - 1);
    const float reach = smoothed ? smoothed_reach(width) : width * 0.5f;
    if (draws_exact_circles() && sagitta(radius + reach, piece) <= ROUND_TOLERANCE) {
        exact_arc(*this, center, radius, start_angle, sweep, ring, color, width, smoothed);
        return;
    }
    if (ring) {
        const float step = (sweep < 0 ? -TAU : TAU) / float(point_count - 1);
        circle_points(scratch().points, center, radius, start_angle, step, point_count - 1);
    } else {
        circle_points(scratch().points, center, radius, start_angle, sweep / float(point_count - 1), point_count);
    }
    stroke_scratch(*this, ring, color, width, smoothed);
}

// Straight segment; its ends are square.
void DrawList::add_line(Vec2 a, Vec2 b, Color color, float width, bool smoothed) {
    if (!valid_width(width)) return;
    std::vector<Vec2>& pts = scratch().points;
    pts.assign({a, b});
    stroke_scratch(*this, false, color, width, smoothed);
}

// Polyline through the points; closed joins the last point back to the first.
void DrawList::add_polyline(std::span<const Vec2> points, Color color, float width, bool closed, bool smoothed) {
    if (!valid_width(width)) return;
    scratch().points.assign(points.begin(), points.end());
    stroke_scratch(*this, closed, color, width, smoothed);
}

// Filled simple polygon (no smoothing): fanned when convex, ear clipped otherwise.
void DrawList::add_polygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    std::vector<Vec2>& pts = scratch().points;
    pts.assign(points.begin(), points.end());
    if (!remove_repeats(pts, true)) return;
    remove_collinear(pts);
    if (pts.size() < 3) return;
    const float area = signed_area(pts);
    if (!(std::fabs(area) > 1e-6f)) return;
    const float winding = area > 0 ? 1.0f : -1.0f;

    const uint32_t packed = color.packed();
    DrawListWriter out(*this, 0, pts.size(), (pts.size() - 2) * 3);
    const uint32_t base = out.vertex(pts[0], packed);
    for (size_t i = 1; i < pts.size(); ++i) out.vertex(pts[i], packed);
    if (is_convex(pts, winding)) {
        for (uint32_t i = 1; i + 1 < pts.size(); ++i) out.triangle(base, base + i, base + i + 1);
    } else {
        ear_clip(out, pts, base, winding);
    }
}

// Filled axis-aligned rectangle.
void DrawList::add_rect_filled(const Rect& r, Color color) {
    if (!valid_rect(r)) return;
    const uint32_t packed = color.packed();
    const uint32_t colors[4] = {packed, packed, packed, packed};
    write_quad(*this, 0, r, colors, {});
}

// Outline of the given width inside the rectangle; one too wide for it fills the rectangle.
void DrawList::add_rect_outline(const Rect& r, Color color, float width) {
    if (!valid_rect(r) || !valid_width(width)) return;
    if (2 * width >= std::min(r.w, r.h)) {
        add_rect_filled(r, color);
        return;
    }
    const uint32_t packed = color.packed();
    DrawListWriter out(*this, 0, 8, 24);
    const Rect inner = r.grow(-width, -width, -width, -width);
    const Rect edges[2] = {r, inner};
    uint32_t first[2];
    for (int e = 0; e < 2; ++e) {
        first[e] = out.vertex(edges[e].pos(), packed);
        out.vertex({edges[e].x + edges[e].w, edges[e].y}, packed);
        out.vertex(edges[e].end(), packed);
        out.vertex({edges[e].x, edges[e].y + edges[e].h}, packed);
    }
    for (uint32_t side = 0; side < 4; ++side) {
        const uint32_t next = (side + 1) % 4;
        out.quad(first[0] + side, first[0] + next, first[1] + next, first[1] + side);
    }
}

// Texture area uv stretched over dst, tinted by modulate.
void DrawList::add_textured_rect(TextureId texture, const Rect& dst, const Rect& uv, Color modulate) {
    if (!valid_rect(dst)) return;
    const uint32_t packed = modulate.packed();
    const uint32_t colors[4] = {packed, packed, packed, packed};
    write_quad(*this, texture, dst, colors, uv);
}

// Rectangle shading from top to bottom.
void DrawList::add_gradient_rect(const Rect& r, Color top, Color bottom) {
    if (!valid_rect(r)) return;
    const uint32_t t = top.packed(), b = bottom.packed();
    const uint32_t colors[4] = {t, t, b, b};
    write_quad(*this, 0, r, colors, {});
}

}  // namespace zf
