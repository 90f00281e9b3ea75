// Style boxes drawn exactly (per-pixel fades) against the same boxes drawn as polygons: the
// two are laid down by a small rasteriser here (each pixel centre blended through every
// triangle in order, with the drawer's fade) and must give the same picture to within the
// polygon's own error along curves, with a fraction of its triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/round_box.h"
#include "engine/render/style_box.h"

namespace zf {
namespace {

const Color BACKDROP = Color::hex("#8a9bb5");

struct Rgba {
    double r, g, b, a;
};

Rgba unpack(uint32_t packed) {
    uint8_t c[4];
    std::memcpy(c, &packed, 4);
    return {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0};
}

// What the drawer keeps of a pixel's alpha at the interpolated edge coordinates.
double fade(double x, double y, double radius, double core) {
    return 1 - std::clamp(std::fabs(std::hypot(x, y) - radius) - core, 0.0, 1.0);
}

double cross(Vec2 a, Vec2 b, Vec2 p) { return double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x); }

// Whether p is in the triangle, a point on an edge counting for one of the two triangles that
// share it only, as a rasteriser's fill rule has it; and its weights there.
bool covers(Vec2 a, Vec2 b, Vec2 c, Vec2 p, double w[3]) {
    const double whole = cross(a, b, c);
    if (std::fabs(whole) < 1e-9) return false;
    const Vec2 v[3] = {a, whole > 0 ? b : c, whole > 0 ? c : b};
    double e[3];
    for (int k = 0; k < 3; ++k) {
        const Vec2 from = v[(k + 1) % 3], to = v[(k + 2) % 3], d = to - from;
        e[k] = cross(from, to, p);
        if (e[k] < 0 || (e[k] == 0 && !(d.y > 0 || (d.y == 0 && d.x > 0)))) return false;
    }
    const double sum = e[0] + e[1] + e[2];
    w[0] = e[0] / sum;
    w[1] = (whole > 0 ? e[1] : e[2]) / sum;
    w[2] = (whole > 0 ? e[2] : e[1]) / sum;
    return true;
}

// The colour at p once every triangle covering it is blended over the backdrop, in order.
Rgba shade(const DrawList& dl, Vec2 p) {
    Rgba out{BACKDROP.r, BACKDROP.g, BACKDROP.b, 1};
    for (size_t i = 0; i + 2 < dl.indices.size(); i += 3) {
        const DrawVertex& a = dl.vertices[dl.indices[i]];
        const DrawVertex& b = dl.vertices[dl.indices[i + 1]];
        const DrawVertex& c = dl.vertices[dl.indices[i + 2]];
        double w[3];
        if (!covers(a.pos, b.pos, c.pos, p, w)) continue;
        const double wa = w[0], wb = w[1], wc = w[2];
        auto mix = [&](float x, float y, float z) { return wa * x + wb * y + wc * z; };
        const Rgba ca = unpack(a.color), cb = unpack(b.color), cc = unpack(c.color);
        const double alpha =
            mix(float(ca.a), float(cb.a), float(cc.a)) *
            fade(mix(a.edge.at.x, b.edge.at.x, c.edge.at.x), mix(a.edge.at.y, b.edge.at.y, c.edge.at.y),
                 mix(a.edge.radius, b.edge.radius, c.edge.radius), mix(a.edge.core, b.edge.core, c.edge.core));
        const Rgba src{mix(float(ca.r), float(cb.r), float(cc.r)), mix(float(ca.g), float(cb.g), float(cc.g)),
                       mix(float(ca.b), float(cb.b), float(cc.b)), alpha};
        out = {src.r * alpha + out.r * (1 - alpha), src.g * alpha + out.g * (1 - alpha),
               src.b * alpha + out.b * (1 - alpha), 1};
    }
    return out;
}

struct Picture {
    std::vector<Rgba> pixels;
    size_t triangles = 0;
};

const Rect FRAME{0, 0, 140, 90};  // pixels looked at; the boxes sit inside with room for shadows

Picture draw_with(const StyleBoxFlat& box, const Rect& rect, StrokeFade mode) {
    const StrokeFade saved = stroke_fade();
    set_stroke_fade(mode);
    DrawList dl;
    box.draw(dl, rect);
    set_stroke_fade(saved);
    Picture pic;
    pic.triangles = dl.indices.size() / 3;
    for (int y = 0; y < int(FRAME.h); ++y)
        for (int x = 0; x < int(FRAME.w); ++x) pic.pixels.push_back(shade(dl, {x + 0.5f, y + 0.5f}));
    return pic;
}

struct BoxCase {
    std::string name;
    StyleBoxFlat box;
    Rect rect;
    bool exact;  // whether the per-pixel form draws it (else both forms are the polygon)
};

StyleBoxFlat flat(Color fill, float radius, Color border = {}, BoxSides widths = {}) {
    StyleBoxFlat s;
    s.bg_color = fill;
    s.border_color = border;
    s.border_width = widths;
    s.corner_radius = BoxCorners::all(radius);
    return s;
}

std::vector<BoxCase> box_cases() {
    const Color face = Color::hex("#0e1a2e"), edge = Color::hex("#ff6a00");
    const Rect row{10, 15, 120, 48};
    std::vector<BoxCase> cases;
    cases.push_back({"plain", flat(face, 12), row, true});
    cases.push_back({"square", flat(face, 0), row, false});
    cases.push_back({"pill", flat(face, 40), row, true});
    cases.push_back({"uniform border", flat(face, 12, edge, BoxSides::all(3)), row, true});
    cases.push_back({"raised", flat(face, 12, edge, {0, 0, 0, 6}), row, true});
    cases.push_back({"square raised", flat(face, 0, edge, {0, 0, 0, 6}), row, false});
    cases.push_back({"border wider than radius", flat(face, 4, edge, {8, 2, 8, 10}), row, true});
    StyleBoxFlat mixed = flat(face, 0, edge, {2, 2, 2, 4});
    mixed.corner_radius = {22, 22, 0, 6};
    cases.push_back({"mixed corners", mixed, row, true});
    cases.push_back({"translucent fill, round inside", flat(face.with_alpha(0.7f), 24, edge.with_alpha(0.5f), {1, 1, 1, 2}),
                     row, true});
    cases.push_back({"translucent fill, raised", flat(face.with_alpha(0.7f), 12, edge, {0, 0, 0, 6}), row, false});
    cases.push_back({"nearly opaque fill, raised", flat(face.with_alpha(0.95f), 12, edge, {0, 0, 0, 3}), row, true});
    cases.push_back({"thin track, faint border", flat(face, 6, Color{1, 1, 1, 0.16f}, BoxSides::all(1)),
                     {10, 40, 120, 9}, true});
    StyleBoxFlat shadowed = flat(face, 14, edge, {0, 0, 0, 4});
    shadowed.shadow_color = Color{0, 0, 0, 0.5f};
    shadowed.shadow_size = 8;
    shadowed.shadow_offset = {0, 3};
    cases.push_back({"shadow", shadowed, row, true});
    StyleBoxFlat glow = flat(face, 14);
    glow.shadow_color = Color{1, 0.8f, 0, 0.4f};
    glow.shadow_size = 6;
    cases.push_back({"glow under an opaque box", glow, row, true});
    return cases;
}

// A list row's raised box, the commonest box of the menus, is a fraction of its polygon.
TEST(StyleBoxExact, RaisedRowNeedsAThirdOfThePolygonsTriangles) {
    StyleBoxFlat row = flat(Color::hex("#0e1a2e"), 12, Color::hex("#ff6a00"), {0, 0, 0, 6});
    const Picture exact = draw_with(row, {10, 15, 120, 48}, StrokeFade::PerPixel);
    const Picture polygon = draw_with(row, {10, 15, 120, 48}, StrokeFade::VertexLanes);
    EXPECT_LE(exact.triangles * 3, polygon.triangles) << exact.triangles << " vs " << polygon.triangles;
}

TEST(StyleBoxExact, MatchesThePolygon) {
    for (const BoxCase& c : box_cases()) {
        SCOPED_TRACE(c.name);
        const Picture exact = draw_with(c.box, c.rect, StrokeFade::PerPixel);
        const Picture polygon = draw_with(c.box, c.rect, StrokeFade::VertexLanes);
        double sum = 0;
        int off = 0;
        for (size_t i = 0; i < exact.pixels.size(); ++i) {
            const Rgba &e = exact.pixels[i], &p = polygon.pixels[i];
            const double d = std::max({std::fabs(e.r - p.r), std::fabs(e.g - p.g), std::fabs(e.b - p.b)});
            sum += d;
            if (d > 0.25) ++off;
        }
        // The polygon's chords stray inside the curves, furthest at the tips of a flat quarter
        // ellipse, so a few edge pixels there differ; and where a translucent border meets the
        // fill it blends their colours per vertex, lighter than the pixel's real mix. The
        // picture as a whole may not differ (a box without its border is off by 0.05).
        EXPECT_LE(off, 16);
        EXPECT_LT(sum / double(exact.pixels.size()), 0.005);
        if (c.exact) EXPECT_LT(exact.triangles, polygon.triangles);
        else EXPECT_EQ(exact.triangles, polygon.triangles);
    }
}

// Borders wider than the box, NaN and negative fields: a well-formed list of finite vertices.
TEST(StyleBoxExact, BadFieldsStayOrderly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    StyleBoxFlat wide = flat(Color::hex("#0e1a2e"), 12, Color::hex("#ff6a00"), {80, 0, 80, 0});
    StyleBoxFlat odd = flat(Color::hex("#0e1a2e"), 12, Color::hex("#ff6a00"), {-5, nan, 3, 200});
    odd.corner_radius = {nan, 1e9f, -1, 12};
    odd.shadow_size = nan;
    odd.shadow_color = Color{0, 0, 0, 0.5f};
    odd.shadow_offset = {0, 2};
    for (const StyleBoxFlat& box : {wide, odd}) {
        DrawList dl;
        box.draw(dl, {10, 20, 100, 60});
        ASSERT_FALSE(dl.indices.empty());
        for (uint32_t i : dl.indices) ASSERT_LT(i, dl.vertices.size());
        for (const DrawVertex& v : dl.vertices) {
            ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
            ASSERT_TRUE(std::isfinite(v.edge.at.x) && std::isfinite(v.edge.at.y) && std::isfinite(v.edge.radius) &&
                        std::isfinite(v.edge.core));
        }
    }
}

// Straight from the primitive: whole inside, the fade's middle half a pixel out, nothing a
// pixel out, on a side and along a corner's diagonal. An elliptical corner fades over a pixel
// along its longer radius and proportionally less along the shorter.
TEST(StyleBoxExact, RoundedRectFadesOutsideItsEdge) {
    RoundedRect shape;
    shape.rect = {20, 20, 80, 50};
    for (int k = 0; k < 4; ++k) shape.rx[k] = shape.ry[k] = 10;
    shape.ry[2] = 5;  // bottom right: a quarter ellipse 10 wide, 5 tall
    DrawList dl;
    draw_rounded_rect(dl, shape, 1, Color{1, 1, 1, 1});
    auto alpha = [&](Vec2 p) { return shade(dl, p).r - BACKDROP.r; };  // white over the backdrop
    const double full = 1 - BACKDROP.r;
    struct Probe {
        const char* where;
        Vec2 p;
        double share;  // of full coverage
    };
    const float d = 10 / std::sqrt(2.0f);
    const Probe probes[] = {
        {"middle", {60, 45}, 1},
        {"top side, inside", {60, 20.2f}, 1},
        {"top side, half out", {60, 19.5f}, 0.5},
        {"top side, a pixel out", {60, 18.9f}, 0},
        {"top-left corner, on the curve", {30 - d + 0.05f, 30 - d + 0.05f}, 1},
        {"top-left corner, half out", {30 - d - 0.3536f, 30 - d - 0.3536f}, 0.5},
        {"top-left corner, square's tip", {20.5f, 20.5f}, 0},
        {"bottom-right ellipse, right tip, half out", {100.5f, 65.2f}, 0.5},
        {"bottom-right ellipse, bottom tip, a quarter out", {90.2f, 70.25f}, 0.5},
        {"bottom-right ellipse, bottom tip, half out", {90.2f, 70.6f}, 0},
        {"bottom-right ellipse, inside", {95, 67}, 1},
    };
    for (const Probe& probe : probes) EXPECT_NEAR(alpha(probe.p) / full, probe.share, 0.05) << probe.where;
}

}  // namespace
}  // namespace zf
