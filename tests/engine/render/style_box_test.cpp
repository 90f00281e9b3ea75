// Style boxes, checked through the geometry they emit: areas per colour, vertex positions and
// alpha, and the margins they report. The feather tests look at the polygon a drawer that
// blends vertex colours gets; the per-pixel form is compared with it in round_box_test.cpp.
#include "engine/render/style_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace zf {
namespace {

const Color BG = Color::hex("#3a86ff");
const Color BORDER = Color::hex("#1f4fa8");
const Rect BOX{10, 20, 100, 60};

float alpha_of(const DrawVertex& v) {
    uint8_t bytes[4];
    std::memcpy(bytes, &v.color, 4);
    return bytes[3] / 255.0f;
}

uint32_t rgb_of(uint32_t packed) {
    uint8_t bytes[4];
    std::memcpy(bytes, &packed, 4);
    bytes[3] = 0;
    std::memcpy(&packed, bytes, 4);
    return packed;
}

// How far p lies outside a rectangle with all corners rounded by radius.
float distance_outside(Vec2 p, const Rect& r, float radius) {
    const float cx = std::clamp(p.x, r.x + radius, r.x + r.w - radius);
    const float cy = std::clamp(p.y, r.y + radius, r.y + r.h - radius);
    return std::hypot(p.x - cx, p.y - cy) - radius;
}

double triangle_area(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) * 0.5;
}

template <typename F>
void for_each_triangle(const DrawList& dl, F f) {
    for (size_t i = 0; i + 2 < dl.indices.size(); i += 3)
        f(dl.vertices[dl.indices[i]], dl.vertices[dl.indices[i + 1]], dl.vertices[dl.indices[i + 2]]);
}

// Area of the triangles whose three vertices all have the given colour (any colour: 0 alpha mask).
double area_in(const DrawList& dl, const Color* only = nullptr) {
    double sum = 0;
    for_each_triangle(dl, [&](auto& a, auto& b, auto& c) {
        if (only && (a.color != only->packed() || b.color != only->packed() || c.color != only->packed())) return;
        sum += triangle_area(a.pos, b.pos, c.pos);
    });
    return sum;
}

double coverage(const DrawList& dl) {
    double sum = 0;
    for_each_triangle(dl, [&](auto& a, auto& b, auto& c) {
        sum += triangle_area(a.pos, b.pos, c.pos) * (alpha_of(a) + alpha_of(b) + alpha_of(c)) / 3.0;
    });
    return sum;
}

// Bounds of the vertices the triangles use.
Rect bounds(const DrawList& dl) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t i : dl.indices) {
        const Vec2 p = dl.vertices[i].pos;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void expect_rect_near(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

void expect_well_formed(const DrawList& dl) {
    ASSERT_EQ(dl.indices.size() % 3, 0u);
    for (uint32_t i : dl.indices) ASSERT_LT(i, dl.vertices.size());
    uint32_t total = 0;
    for (const DrawCommand& cmd : dl.commands) total += cmd.index_count;
    EXPECT_EQ(total, dl.indices.size());
}

// Draws with the polygon form for as long as it lives.
class PolygonScope {
public:
    PolygonScope() : saved_(stroke_fade()) { set_stroke_fade(StrokeFade::VertexLanes); }
    ~PolygonScope() { set_stroke_fade(saved_); }

private:
    StrokeFade saved_;
};

StyleBoxFlat hard_box() {
    StyleBoxFlat s;
    s.bg_color = BG;
    s.border_color = BORDER;
    s.anti_aliased = false;
    return s;
}

// Area a rounded corner of radius r, drawn with `detail` segments, cuts from its square corner.
double corner_cut(float r, int detail) { return r * r * (1 - detail * 0.5 * std::sin(PI / (2 * detail))); }

struct BorderCase {
    std::string name;
    BoxSides border;
    double area;
};

TEST(StyleBoxFlatBorder, GeometryOnlyOnSidesWithWidth) {
    const BorderCase cases[] = {
        {"none", {0, 0, 0, 0}, 0},
        {"left", {4, 0, 0, 0}, 4 * 60},
        {"top", {0, 3, 0, 0}, 3 * 100},
        {"right", {0, 0, 5, 0}, 5 * 60},
        {"bottom_depth", {0, 0, 0, 6}, 6 * 100},
        {"top_and_bottom", {0, 3, 0, 6}, 9 * 100},
        {"all_different", {1, 2, 3, 4}, 6000 - 96 * 54},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBoxFlat s = hard_box();
        s.draw_center = false;
        s.border_width = c.border;
        DrawList dl;
        s.draw(dl, BOX);
        expect_well_formed(dl);
        EXPECT_NEAR(area_in(dl, &BORDER), c.area, 1e-3);
        EXPECT_NEAR(area_in(dl), c.area, 1e-3);  // nothing else drawn
        for_each_triangle(dl, [&](auto& a, auto& b, auto& t) {
            const Vec2 m = (a.pos + b.pos + t.pos) / 3.0f;
            const bool in_band = m.x < BOX.x + c.border.left || m.y < BOX.y + c.border.top ||
                                 m.x > BOX.x + BOX.w - c.border.right || m.y > BOX.y + BOX.h - c.border.bottom;
            EXPECT_TRUE(in_band) << "triangle at " << m.x << "," << m.y;
        });
    }
}

struct FillCase {
    std::string name;
    BoxSides border;
    float radius;
    double total, fill;
};

TEST(StyleBoxFlatBorder, BorderAndFillPartitionTheBox) {
    const int d = 8;
    const FillCase cases[] = {
        {"square", {2, 3, 4, 8}, 0, 6000, 94 * 49},
        {"rounded", BoxSides::all(2), 12, 6000 - 4 * corner_cut(12, d), 96 * 56 - 4 * corner_cut(10, d)},
        {"border_thicker_than_radius", BoxSides::all(8), 5, 6000 - 4 * corner_cut(5, d), 84 * 44},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBoxFlat s = hard_box();
        s.border_width = c.border;
        s.corner_radius = BoxCorners::all(c.radius);
        s.corner_detail = d;
        DrawList dl;
        s.draw(dl, BOX);
        expect_well_formed(dl);
        EXPECT_NEAR(area_in(dl), c.total, 1e-2);
        EXPECT_NEAR(area_in(dl, &BG), c.fill, 1e-2);
        EXPECT_NEAR(area_in(dl, &BORDER), c.total - c.fill, 1e-2);
    }
}

struct RadiusCase {
    std::string name;
    Rect rect;
    BoxCorners radius;
    int detail;
    BoxCorners drawn;  // after clamping
};

TEST(StyleBoxFlatShape, RadiusIsClampedToHalfTheShortSide) {
    const RadiusCase cases[] = {
        {"pill", {0, 0, 100, 40}, BoxCorners::all(1000), 8, BoxCorners::all(20)},
        {"one_corner_too_big", {0, 0, 100, 40}, {500, 0, 0, 0}, 8, {20, 0, 0, 0}},
        {"per_corner", {0, 0, 200, 70}, {30, 0, 30, 6}, 8, {30, 0, 30, 6}},
        {"coarse_detail", {0, 0, 100, 100}, BoxCorners::all(25), 3, BoxCorners::all(25)},
        {"negative_is_square", {0, 0, 100, 100}, BoxCorners::all(-5), 8, BoxCorners::all(0)},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBoxFlat s = hard_box();
        s.corner_radius = c.radius;
        s.corner_detail = c.detail;
        DrawList dl;
        s.draw(dl, c.rect);
        expect_well_formed(dl);
        const BoxCorners& r = c.drawn;
        const double cut = corner_cut(r.top_left, c.detail) + corner_cut(r.top_right, c.detail) +
                           corner_cut(r.bottom_right, c.detail) + corner_cut(r.bottom_left, c.detail);
        // Exact only if the corners do not overlap one another.
        EXPECT_NEAR(area_in(dl, &BG), c.rect.w * c.rect.h - cut, 1e-2);
        expect_rect_near(bounds(dl), c.rect);
    }
}

struct DetailCase {
    float radius;
    int detail;        // 0: automatic
    int max_segments;  // per corner
};

// Corner points of the top-left corner of a box drawn at the origin, by angle around its centre.
std::vector<float> corner_angles(const DrawList& dl, float radius) {
    std::vector<float> angles;
    for (const DrawVertex& v : dl.vertices) {
        const Vec2 d = v.pos - Vec2{radius, radius};
        if (d.x > 1e-3f || d.y > 1e-3f || std::fabs(std::hypot(d.x, d.y) - radius) > 1e-3f) continue;
        angles.push_back(std::atan2(-d.y, -d.x));
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end(), [](float a, float b) { return b - a < 1e-5f; }),
                 angles.end());
    return angles;
}

// Automatic detail keeps every corner within a quarter pixel of its curve with no more segments than
// that needs; a detail set on the box is drawn as given.
TEST(StyleBoxFlatShape, CornerDetailFollowsTheRadiusUnlessSet) {
    const DetailCase cases[] = {{2, 0, 2}, {12, 0, 4}, {40, 0, 8}, {150, 0, 14}, {150, 3, 3}, {2, 8, 8}};
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " detail " << c.detail);
        StyleBoxFlat s = hard_box();
        s.corner_radius = BoxCorners::all(c.radius);
        s.corner_detail = c.detail;
        DrawList dl;
        s.draw(dl, {0, 0, 400, 400});
        const std::vector<float> angles = corner_angles(dl, c.radius);
        ASSERT_GE(angles.size(), 2u);
        const int segments = int(angles.size()) - 1;
        if (c.detail > 0) {
            EXPECT_EQ(segments, c.detail);
        } else {
            EXPECT_LE(segments, c.max_segments);
        }
        float widest = 0;
        for (size_t i = 1; i < angles.size(); ++i) widest = std::max(widest, angles[i] - angles[i - 1]);
        EXPECT_NEAR(widest * float(segments), PI / 2, 1e-3f);  // even steps over a quarter turn
        if (c.detail == 0) {
            EXPECT_LE(c.radius * (1 - std::cos(widest / 2)), 0.25f);
        }
    }
}

TEST(StyleBoxFlatShape, AntiAliasingFeathersOnePixelOutward) {
    PolygonScope polygon;
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        StyleBoxFlat s = hard_box();
        s.anti_aliased = smooth;
        s.corner_radius = BoxCorners::all(12);
        s.corner_detail = 8;
        s.border_width = BoxSides::all(2);
        DrawList dl;
        s.draw(dl, BOX);
        expect_well_formed(dl);
        const float grow = smooth ? 1.0f : 0.0f;
        expect_rect_near(bounds(dl), BOX.grow(grow, grow, grow, grow));
        for (uint32_t i : dl.indices) {
            const DrawVertex& v = dl.vertices[i];
            const float out = distance_outside(v.pos, BOX, 12);
            const bool outside = out > 1e-3f;
            EXPECT_NEAR(out, outside ? 1.0f : out, 1e-3f);  // outside means on the feather's far edge
            EXPECT_EQ(alpha_of(v), outside ? 0.0f : 1.0f);
        }
        // The border-to-fill edge is blended only when smoothing: triangles mixing both colours.
        bool mixed = false;
        for_each_triangle(dl, [&](auto& a, auto& b, auto& c) {
            const uint32_t ca = a.color;
            if ((b.color != ca || c.color != ca) && alpha_of(a) + alpha_of(b) + alpha_of(c) == 3) mixed = true;
        });
        EXPECT_EQ(mixed, smooth);
        // The outward fade adds about half a pixel along the rounded outline.
        const double area = 6000 - 4 * corner_cut(12, 8), perimeter = 2 * (100 + 60) - 8 * 12 + TAU * 12;
        EXPECT_NEAR(coverage(dl), area + grow * perimeter * 0.5, 1.0);
    }
}

// A raised button: only a bottom border. Every vertex above the border's top edge, the feather's
// included, has the fill colour; below it the border colour. So the sides feather in the fill
// colour down to the border and in the border colour past it.
TEST(StyleBoxFlatShape, FeatherColourFollowsTheEdgeInside) {
    PolygonScope polygon;
    StyleBoxFlat s = hard_box();
    s.anti_aliased = true;
    s.border_width = {0, 0, 0, 6};
    DrawList dl;
    s.draw(dl, BOX);
    const float border_top = BOX.y + BOX.h - 6;
    int feather_vertices = 0;
    for (uint32_t i : dl.indices) {
        const DrawVertex& v = dl.vertices[i];
        if (alpha_of(v) == 0) ++feather_vertices;
        if (std::fabs(v.pos.y - border_top) < 1e-3f) continue;  // where the colours meet: either
        const Color& inside = v.pos.y < border_top ? BG : BORDER;
        EXPECT_EQ(rgb_of(v.color), rgb_of(inside.packed())) << v.pos.x << "," << v.pos.y;
    }
    EXPECT_GT(feather_vertices, 8);
}

TEST(StyleBoxFlatShadow, FadesOutwardFromTheOffsetBox) {
    StyleBoxFlat s = hard_box();
    s.draw_center = false;
    s.shadow_color = {0, 0, 0, 0.5f};
    s.shadow_size = 8;
    s.shadow_offset = {0, 4};
    DrawList dl;
    s.draw(dl, BOX);
    expect_well_formed(dl);
    expect_rect_near(bounds(dl), {BOX.x - 8, BOX.y + 4 - 8, BOX.w + 16, BOX.h + 16});
    // Linear fade over s beyond each side: w*h + perimeter*s/2 + 4*s^2/3 at full shadow alpha.
    const double s8 = 8, solid = 6000 + 320 * s8 / 2 + 4 * s8 * s8 / 3;
    EXPECT_NEAR(coverage(dl), solid * (128 / 255.0), 1e-2);

    // Under a filled box the shadow comes first, so it is drawn beneath.
    s.draw_center = true;
    DrawList over;
    s.draw(over, BOX);
    ASSERT_GE(over.indices.size(), 6u);
    EXPECT_EQ(over.vertices[over.indices.front()].color, s.shadow_color.packed());
    EXPECT_EQ(over.vertices[over.indices.back()].color, BG.packed());
}

TEST(StyleBoxFlatShadow, UnderAnOpaqueBoxOnlyTheFadeIsDrawn) {
    // Not offset, the shadow's solid part lies wholly under the box: filling it would be wasted.
    StyleBoxFlat s = hard_box();
    s.shadow_color = {0, 0, 0, 0.5f};
    s.shadow_size = 8;
    DrawList opaque;
    s.draw(opaque, BOX);
    expect_well_formed(opaque);
    EXPECT_NEAR(area_in(opaque, &s.shadow_color), 0.0, 1e-6);
    expect_rect_near(bounds(opaque), {BOX.x - 8, BOX.y - 8, BOX.w + 16, BOX.h + 16});

    // A box that shows what lies beneath, or a shadow offset from it, keeps the solid part.
    for (bool see_through : {true, false}) {
        StyleBoxFlat t = s;
        if (see_through) t.bg_color = BG.with_alpha(0.5f);
        else t.shadow_offset = {0, 4};
        DrawList dl;
        t.draw(dl, BOX);
        EXPECT_GT(area_in(dl, &t.shadow_color), 5000.0) << see_through;
    }
}

struct ExpandCase {
    std::string name;
    BoxSides expand;
    Rect drawn;  // empty: nothing drawn
};

TEST(StyleBoxFlatShape, ExpandMarginsMoveTheDrawnEdges) {
    const ExpandCase cases[] = {
        {"grow", BoxSides::all(4), {6, 16, 108, 68}},
        {"shrink_sides", {-10, 0, -10, 0}, {20, 20, 80, 60}},
        {"uneven", {0, 5, 0, -15}, {10, 15, 100, 50}},
        {"shrunk_away", {-60, 0, -60, 0}, {}},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBoxFlat s = hard_box();
        s.expand_margin = c.expand;
        s.border_width = {1, 1, 1, 1};
        DrawList dl;
        s.draw(dl, BOX);
        if (c.drawn.empty()) {
            EXPECT_TRUE(dl.indices.empty());
            continue;
        }
        expect_rect_near(bounds(dl), c.drawn);
        EXPECT_NEAR(area_in(dl), c.drawn.w * c.drawn.h, 1e-2);
    }
}

// Fields out of range give a sensible box, never a crash or a broken list.
TEST(StyleBoxFlatShape, BadFieldsStayOrderly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    StyleBoxFlat wide = hard_box();
    wide.border_width = {80, 0, 80, 0};  // wider than the box: the border takes all of it
    StyleBoxFlat odd = hard_box();
    odd.border_width = {-5, nan, 0, 0};
    odd.corner_radius = {nan, -1, 0, 0};
    odd.corner_detail = 0;
    odd.shadow_size = nan;
    const std::pair<StyleBoxFlat, Color> cases[] = {{wide, BORDER}, {odd, BG}};
    for (const auto& [box, color] : cases) {
        DrawList dl;
        box.draw(dl, BOX);
        expect_well_formed(dl);
        EXPECT_NEAR(area_in(dl, &color), 6000, 1e-2);
        EXPECT_NEAR(area_in(dl), 6000, 1e-2);
    }
    DrawList none;
    hard_box().draw(none, {0, 0, nan, 10});
    hard_box().draw(none, {0, 0, 10, -3});
    EXPECT_TRUE(none.indices.empty());
}

// The part a box covers with opaque pixels: inside its corners' reach, and only when what it
// draws there is opaque.
TEST(StyleBoxFlatShape, OpaqueRectIsInsideTheCornersOfAnOpaqueBox) {
    StyleBoxFlat box = hard_box();
    box.corner_radius = {4, 10, 2, 0};
    box.border_width = BoxSides::all(3);
    box.expand_margin = BoxSides::all(2);
    Rect opaque[2];
    ASSERT_EQ(box.opaque_rects(BOX, opaque), 2);
    // Grown by 2, then in by the largest radius, across and down.
    expect_rect_near(opaque[0], BOX.grow(2, -8, 2, -8));
    expect_rect_near(opaque[1], BOX.grow(-8, 2, -8, 2));
    box.corner_radius = {};
    ASSERT_EQ(box.opaque_rects(BOX, opaque), 1);
    expect_rect_near(opaque[0], BOX.grow(2, 2, 2, 2));
    StyleBoxFlat see_through = box, faint_border = box, outline = box;
    see_through.bg_color.a = 0.9f;
    faint_border.border_color.a = 0.5f;
    outline.draw_center = false;
    for (const StyleBoxFlat& s : {see_through, faint_border, outline}) EXPECT_EQ(s.opaque_rects(BOX, opaque), 0);
}

// --- Margins, other kinds, cloning -----------------------------------------------------------

struct MarginCase {
    std::string name;
    BoxSides border, margins, expected;
};

TEST(StyleBoxMargins, UnsetMarginsFollowTheBorder) {
    const MarginCase cases[] = {
        {"from_borders", {1, 2, 3, 4}, BoxSides::all(-1), {1, 2, 3, 4}},
        {"explicit_wins", {1, 2, 3, 4}, {10, -1, -1, 0}, {10, 2, 3, 0}},
        // Pressed button: the bottom border is dropped and its depth moves to the top margin.
        {"pressed", {0, 0, 0, 0}, {12, 8 + 6, 12, 8}, {12, 14, 12, 8}},
    };
    for (const MarginCase& c : cases) {
        SCOPED_TRACE(c.name);
        StyleBoxFlat s;
        s.border_width = c.border;
        s.content_margins = c.margins;
        for (Side side : {Side::Left, Side::Top, Side::Right, Side::Bottom})
            EXPECT_FLOAT_EQ(s.content_margin(side), c.expected[side]);
        EXPECT_EQ(s.minimum_size(), (Vec2{c.expected.left + c.expected.right, c.expected.top + c.expected.bottom}));
    }
}

TEST(StyleBoxEmpty, DrawsNothingButKeepsItsMargins) {
    StyleBoxEmpty e;
    EXPECT_EQ(e.minimum_size(), (Vec2{0, 0}));
    e.content_margins = {4, 0, 6, 2};
    DrawList dl;
    e.draw(dl, BOX);
    EXPECT_TRUE(dl.vertices.empty());
    EXPECT_TRUE(dl.indices.empty());
    EXPECT_EQ(e.minimum_size(), (Vec2{10, 2}));
}

struct LineCase {
    std::string name;
    StyleBoxLine line;
    Rect drawn;  // empty: nothing drawn
};

StyleBoxLine make_line(float thickness, bool vertical, float grow_begin, float grow_end) {
    StyleBoxLine l;
    l.thickness = thickness, l.vertical = vertical, l.grow_begin = grow_begin, l.grow_end = grow_end;
    return l;
}

TEST(StyleBoxLine, IsABarAcrossTheMiddle) {
    const LineCase cases[] = {
        {"horizontal", make_line(2, false, 5, 7), {5, 49, 112, 2}},
        {"vertical", make_line(3, true, 1, 0), {58.5f, 19, 3, 61}},
        {"shrunk_ends", make_line(1, false, -10, -10), {20, 49.5f, 80, 1}},
        {"no_thickness", make_line(0, false, 0, 0), {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList dl;
        c.line.draw(dl, BOX);
        if (c.drawn.empty()) {
            EXPECT_TRUE(dl.indices.empty());
            continue;
        }
        expect_rect_near(bounds(dl), c.drawn);
        EXPECT_NEAR(area_in(dl), c.drawn.w * c.drawn.h, 1e-3);
    }
}

TEST(StyleBoxClone, CopiesKindAndFieldsIndependently) {
    auto original = std::make_shared<StyleBoxFlat>(hard_box());
    original->border_width = {0, 0, 0, 6};
    original->corner_radius = BoxCorners::all(14);
    original->content_margins.top = 3;
    const std::shared_ptr<StyleBox> shared = original;

    std::shared_ptr<StyleBox> copy = shared->clone();
    auto* flat = dynamic_cast<StyleBoxFlat*>(copy.get());
    ASSERT_NE(flat, nullptr);
    DrawList a, b;
    shared->draw(a, BOX);
    copy->draw(b, BOX);
    EXPECT_EQ(a.indices, b.indices);
    EXPECT_EQ(copy->content_margin(Side::Top), 3);

    flat->bg_color = BORDER;  // a pressed look edits its own copy only
    EXPECT_EQ(original->bg_color, BG);
    EXPECT_NE(dynamic_cast<StyleBoxLine*>(StyleBoxLine().clone().get()), nullptr);
    EXPECT_NE(dynamic_cast<StyleBoxEmpty*>(StyleBoxEmpty().clone().get()), nullptr);
}

}  // namespace
}  // namespace zf
