// The lucky wheel's drawing. Angles grow clockwise on screen and 0 points right.
#include "features/wheel_drawing.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/render/font.h"
#include "features/wheel_geometry.h"
#include "state/lucky_wheel.h"

namespace zf {

namespace {

constexpr Color GOLD = Color::rgba8(255, 215, 0);
constexpr Color RIM_DARK = Color::rgba8(15, 25, 45);
constexpr Color WHITE{1, 1, 1, 1};
// With eight segments of 45 degrees each piece covers 2.5 degrees, short enough for the rim to
// look round.
constexpr int ARC_STEPS = 18;       // straight pieces of a segment's arc
constexpr int RING_POINTS = 96;
constexpr int LIGHTS = 18;          // one every 20 degrees
constexpr float LABEL_TEXT_SIZE = 28;
constexpr float LABEL_COIN = 24;
constexpr float LABEL_GAP = 4;
constexpr Vec2 LABEL_SHADOW{1.5f, 2};

// Adding the sine to y makes angles grow clockwise, since y grows downward: an angle of pi / 2
// gives the point straight below c.
Vec2 on_circle(Vec2 c, float radius, double angle) {
    return {c.x + static_cast<float>(std::cos(angle)) * radius, c.y + static_cast<float>(std::sin(angle)) * radius};
}

void ring(DrawList& list, Vec2 c, float radius, Color color, float width) {
    list.add_arc(c, radius, 0, TAU, RING_POINTS, color, width, true);
}

}  // namespace

WheelDrawing::WheelDrawing(std::shared_ptr<Font> font, TextureId coin, Color accent)
    : Control("Wheel"), font_(std::move(font)), coin_(coin), accent_(accent) {
    set_custom_minimum_size({SIZE, SIZE});
    set_mouse_filter(MouseFilter::Ignore);
}

// The angle is stored as given, not reduced to one turn, so it may keep growing from spin to spin;
// sine and cosine need no reduction.
void WheelDrawing::set_wheel_angle(double angle) {
    angle_ = angle;
    queue_redraw();
}

// Later shapes cover earlier ones, so the order matters: the rim lies beneath the segments, the
// white circle covers the wedges' outer edge, and the hub hides the point where they all meet.
// Only the segments and the labels read angle_.
void WheelDrawing::draw(DrawList& list) {
    const Vec2 c = size() * 0.5f;
    const float r = WHEEL_RADIUS;
    // At the minimum size of 410 the centre is 205 px from each side; this outermost ring, at
    // radius 195 and 10 px wide, still fits.
    ring(list, c, r + 13, GOLD.with_alpha(55 / 255.0f), 10);
    ring(list, c, r + 7, GOLD, 6);
    ring(list, c, r + 2, RIM_DARK, 4);
    // The count is even, so the colours also alternate where the circle closes: light 17 is gold
    // beside light 0, which is white.
    for (int i = 0; i < LIGHTS; ++i) {
        const Color light = (i % 2 == 0 ? WHITE : GOLD).with_alpha(240 / 255.0f);
        list.add_disc(on_circle(c, r + 7, i * TAU / LIGHTS), 3.5f, light);
    }
    draw_segments(list, c);
    ring(list, c, r, WHITE.with_alpha(140 / 255.0f), 2);
    draw_hub(list, c);
    draw_pointer(list, c);
    draw_labels(list, c);  // last: they meet neither the hub nor the pointer, and batch best there
}

void WheelDrawing::draw_segments(DrawList& list, Vec2 c) const {
    const int n = static_cast<int>(WHEEL_SEGMENTS.size());
    const double w = wheel_segment_angle(n);
    // The centre plus the 19 points that bound 18 arc pieces.
    std::array<Vec2, ARC_STEPS + 2> wedge;
    for (int i = 0; i < n; ++i) {
        const double a = angle_ + i * w;
        wedge[0] = c;
        // Step 18 is included, so the last point lies at a + w, where the next wedge begins, and
        // it fills the array's last slot.
        for (int step = 0; step <= ARC_STEPS; ++step)
            wedge[step + 1] = on_circle(c, WHEEL_RADIUS, a + w * step / ARC_STEPS);
        list.add_polygon(wedge, WHEEL_SEGMENTS[static_cast<size_t>(i)].color);
        // Only the starting edge is drawn; the far edge is the next segment's starting edge, which
        // gives one line for each boundary.
        list.add_line(c, on_circle(c, WHEEL_RADIUS, a), WHITE.with_alpha(190 / 255.0f), 2, true);
    }
}

// Each prize and a coin side by side, centred on its label point, never rotated. The labels
// come after every wedge, so no wedge covers a label that leans over its edge; all texts go
// first and all coins after them, so each kind is one run of one texture.
void WheelDrawing::draw_labels(DrawList& list, Vec2 c) const {
    // Positions are worked out once and kept, so the two drawing passes below can run over the
    // same layout.
    struct Placed {
        std::string text;
        Vec2 baseline;
        Rect coin;
    };
    const int n = static_cast<int>(WHEEL_SEGMENTS.size());
    std::array<Placed, WHEEL_SEGMENTS.size()> labels;
    for (int i = 0; i < n; ++i) {
        const Vec2 at = wheel_label_point(c, WHEEL_RADIUS, angle_, i, n);
        Placed& label = labels[static_cast<size_t>(i)];
        label.text = std::to_string(WHEEL_SEGMENTS[static_cast<size_t>(i)].coins);
        // Without a font the text counts as zero wide and high, and the coin still gets a place.
        const Vec2 text_size = font_ ? font_->measure(label.text, LABEL_TEXT_SIZE) : Vec2{};
        // Text, gap and coin are centred as one block. A text 60 px wide makes a block of 60 + 4 +
        // 24 = 88, so it starts 44 px left of the point and the coin runs from 20 to 44 px right
        // of it.
        const float left = at.x - (text_size.x + LABEL_GAP + LABEL_COIN) / 2;
        // Text is placed by its baseline, so it goes a third of the text height below the point to
        // look vertically centred.
        label.baseline = {left, at.y + text_size.y / 3};
        label.coin = {left + text_size.x + LABEL_GAP, at.y - LABEL_COIN / 2, LABEL_COIN, LABEL_COIN};
    }
    if (font_) {
        for (const Placed& label : labels) {
            font_->draw(list, label.baseline + LABEL_SHADOW, label.text, LABEL_TEXT_SIZE, Color::rgba8(0, 0, 0, 220));
            font_->draw(list, label.baseline, label.text, LABEL_TEXT_SIZE, WHITE);
        }
    }
    for (const Placed& label : labels) {
        const Rect& coin = label.coin;
        // The same image tinted translucent black serves as its shadow; the white tint then leaves
        // its colours unchanged.
        if (coin_) {
            const Rect shadow{coin.x + LABEL_SHADOW.x, coin.y + LABEL_SHADOW.y, coin.w, coin.h};
            list.add_textured_rect(coin_, shadow, {0, 0, 1, 1}, Color::rgba8(0, 0, 0, 180));
            list.add_textured_rect(coin_, coin, {0, 0, 1, 1}, WHITE);
        } else {
            list.add_disc(coin.center() + LABEL_SHADOW, LABEL_COIN / 2, Color::rgba8(0, 0, 0, 180));
            list.add_disc(coin.center(), LABEL_COIN / 2, GOLD);
            list.add_arc(coin.center(), LABEL_COIN / 2 - 1, 0, TAU, 32, Color::rgba8(255, 245, 190), 1.5f, true);
        }
    }
}

// Painted from the largest radius to the smallest, so each disc leaves a band of the one beneath
// it visible.
void WheelDrawing::draw_hub(DrawList& list, Vec2 c) const {
    list.add_disc(c, 36, RIM_DARK);
    ring(list, c, 34, GOLD, 4);
    list.add_disc(c, 25, accent_);
    ring(list, c, 25, WHITE.with_alpha(170 / 255.0f), 2);
    list.add_disc(c, 7, WHITE);
}

// A triangle pointing down into the wheel at the top, over its own shadow.
void WheelDrawing::draw_pointer(DrawList& list, Vec2 c) const {
    // At the minimum size this is 205 - 182 = 23, which puts the pointer's flat edge at y 0 and
    // its tip at y 34, 11 px inside the wheel.
    const float rim_top = c.y - WHEEL_RADIUS;
    // The shadow is 1 px wider on each side and 2 px lower than the pointer drawn over it.
    const std::array<Vec2, 3> shadow = {Vec2{c.x - 17, rim_top - 21}, Vec2{c.x + 17, rim_top - 21},
                                        Vec2{c.x, rim_top + 13}};
    list.add_polygon(shadow, Color::rgba8(0, 0, 0, 120));
    const std::array<Vec2, 3> pointer = {Vec2{c.x - 16, rim_top - 23}, Vec2{c.x + 16, rim_top - 23},
                                         Vec2{c.x, rim_top + 11}};
    list.add_polygon(pointer, GOLD);
    list.add_polyline(pointer, Color::rgba8(20, 15, 5), 2.5f, true, true);
    list.add_disc({c.x, rim_top - 23 + 3}, 5.5f, WHITE);
}

}  // namespace zf
