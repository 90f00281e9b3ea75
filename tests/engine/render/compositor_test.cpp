// The compositor: layers and z order, inherited tint, nested clips, and drawings culled when
// they lie wholly outside their clip or wholly beneath an opaque item.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/compositor.h"

namespace zf {
namespace {

// A square of one colour at a position, optionally clipping its children to itself.
class Square : public Node2D {
public:
    Square(Vec2 pos, float side, Color color, bool clips = false) : side_(side), color_(color), clips_(clips) {
        set_position(pos);
    }
    void draw(DrawList& dl) override { dl.add_rect_filled({0, 0, side_, side_}, color_); }
    bool child_clip_rect(Rect& out) const override {
        out = {0, 0, side_, side_};
        return clips_;
    }

private:
    float side_;
    Color color_;
    bool clips_;
};

const Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

// The colours of the frame's vertices in drawing order, one per square (4 vertices each).
std::vector<uint32_t> square_colours(const DrawList& frame) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < frame.vertices.size(); i += 4) out.push_back(frame.vertices[i].color);
    return out;
}

TEST(Compositor, LayersThenZThenTreeOrder) {
    Engine engine;
    auto* ui = engine.root().make_child<CanvasLayer>(5);
    ui->make_child<Square>(Vec2{0, 0}, 10, BLUE);
    auto* low = engine.root().make_child<Square>(Vec2{0, 0}, 10, GREEN);
    low->set_z_index(3);
    engine.root().make_child<Square>(Vec2{0, 0}, 10, RED);
    DrawList frame;
    Compositor compositor;
    compositor.build(engine.root(), frame);
    std::vector<uint32_t> expected{RED.packed(), GREEN.packed(), BLUE.packed()};
    EXPECT_EQ(square_colours(frame), expected);
}

TEST(Compositor, TintMultipliesIntoChildrenAndSelfTintStaysOnTheItem) {
    Engine engine;
    auto* parent = engine.root().make_child<Square>(Vec2{0, 0}, 10, Color{1, 1, 1, 1});
    parent->set_modulate({1, 1, 1, 0.5f});
    parent->set_self_modulate({1, 0, 0, 1});
    parent->make_child<Square>(Vec2{0, 0}, 10, Color{1, 1, 1, 1});
    DrawList frame;
    Compositor compositor;
    compositor.build(engine.root(), frame);
    ASSERT_EQ(frame.vertices.size(), 8u);
    EXPECT_EQ(frame.vertices[0].color, (Color{1, 0, 0, 0.5f}).packed());
    EXPECT_EQ(frame.vertices[4].color, (Color{1, 1, 1, 0.5f}).packed());
}

TEST(Compositor, NestedClipsIntersectAndDrawingsOutsideTheirClipAreCulled) {
    Engine engine;
    auto* outer = engine.root().make_child<Square>(Vec2{100, 100}, 100, RED, true);
    auto* inner = outer->make_child<Square>(Vec2{50, 50}, 100, GREEN, true);
    inner->make_child<Square>(Vec2{0, 0}, 20, BLUE);     // inside both clips
    inner->make_child<Square>(Vec2{60, 60}, 20, BLUE);   // inside the inner box, outside the outer
    inner->make_child<Square>(Vec2{-30, 0}, 20, BLUE);   // left of the inner clip
    DrawList frame;
    Compositor compositor;
    compositor.build(engine.root(), frame);
    EXPECT_EQ(compositor.entries().size(), 5u);  // everything visible is still pickable
    ASSERT_EQ(frame.vertices.size(), 12u);       // outer, inner, the first child
    ASSERT_GE(frame.commands.size(), 2u);
    const DrawCommand& last = frame.commands.back();
    ASSERT_TRUE(last.clipped);
    EXPECT_EQ(last.clip, (Rect{150, 150, 50, 50}));
}

}  // namespace
}  // namespace zf

namespace zf {
namespace {

// A square that tells the compositor it is opaque when its colour is.
class OpaqueSquare : public Square {
public:
    OpaqueSquare(Vec2 pos, float side, Color color) : Square(pos, side, color), side_(side), opaque_(color.a >= 1) {}
    int opaque_rects(Rect* out) const override {
        out[0] = {0, 0, side_, side_};
        return opaque_ ? 1 : 0;
    }

private:
    float side_;
    bool opaque_;
};

// Only what lies wholly beneath an opaque item drawn later, shown at full opacity, is left out.
TEST(Compositor, DrawingsWhollyBeneathAnOpaqueItemAreNotSent) {
    struct Case {
        const char* name;
        Vec2 under_at;
        float panel_opacity;
        Color panel_color;
        bool under_drawn;
    };
    const Case cases[] = {
        {"wholly beneath", {120, 120}, 1, BLUE, false},
        {"beneath a fading panel", {120, 120}, 0.5f, BLUE, true},
        {"beneath a translucent panel", {120, 120}, 1, BLUE.with_alpha(0.9f), true},
        {"sticking out", {290, 290}, 1, BLUE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.root().make_child<Square>(c.under_at, 20, RED);
        auto* panel = engine.root().make_child<OpaqueSquare>(Vec2{100, 100}, 200, c.panel_color);
        panel->set_modulate({1, 1, 1, c.panel_opacity});
        engine.root().make_child<Square>(Vec2{150, 150}, 20, GREEN);  // on the panel: always drawn
        DrawList frame;
        Compositor compositor;
        compositor.build(engine.root(), frame);
        const std::vector<uint32_t> colours = square_colours(frame);
        EXPECT_EQ(std::count(colours.begin(), colours.end(), RED.packed()), c.under_drawn ? 1 : 0);
        EXPECT_EQ(colours.back(), GREEN.packed());
        EXPECT_EQ(colours.size(), c.under_drawn ? 3u : 2u);
        // Picking still sees every item.
        EXPECT_EQ(compositor.entries().size(), 3u);
    }
}

}  // namespace
}  // namespace zf
