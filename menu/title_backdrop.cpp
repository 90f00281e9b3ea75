// The title screen's drawn pitch and its sparks.
#include "menu/title_backdrop.h"

#include <cmath>

#include "engine/platform/random.h"

namespace zf {

namespace {

constexpr float BAND_HEIGHT = 4;
const Color GRASS_TOP = Color::rgba8(16, 82, 52);
const Color GRASS_BOTTOM = Color::rgba8(8, 44, 28);
constexpr float STRIPE_PERIOD = 56;
constexpr float STRIPE_HEIGHT = 28;
const Color STRIPE = Color::rgba8(28, 110, 70, 75);
const Color LIGHT_COOL = Color::rgba8(190, 245, 255, 30);
const Color LIGHT_WARM = Color::rgba8(255, 235, 160, 25);
const Color LINE = Color::rgba8(240, 255, 245, 85);
constexpr float GLOW_WIDTH = 5;
constexpr float LINE_WIDTH = 2.5f;
constexpr float ARC_WIDTH = 2;
constexpr float SPOT_RADIUS = 7;
constexpr float SPOT_DOT_RADIUS = 3.5f;
const Color GOLD = Color::rgba8(255, 225, 90);
constexpr double GOLD_SHARE = 0.55;

// One 4 px band of the gradient: the colour at its top, each channel cut to a whole 8-bit value.
Color band_colour(float y, float height) {
    const float t = height > 0 ? y / height : 0;
    auto channel = [t](float top, float bottom) { return std::floor((top + (bottom - top) * t) * 255.0f) / 255.0f; };
    return {channel(GRASS_TOP.r, GRASS_BOTTOM.r), channel(GRASS_TOP.g, GRASS_BOTTOM.g),
            channel(GRASS_TOP.b, GRASS_BOTTOM.b), 1};
}

Color faded(Color c, float alpha) { return c.with_alpha(c.a * alpha); }

// A soft circle: its colour at the centre, fading evenly to nothing at the rim.
void add_soft_disc(DrawList& list, Vec2 centre, float radius, Color colour) {
    constexpr int SEGMENTS = 64;
    const uint32_t rim_colour = colour.with_alpha(0).packed();
    const uint32_t hub = list.reserve(0, SEGMENTS + 1, SEGMENTS * 3);
    list.push_vertex(centre, {0, 0}, colour.packed());
    for (int i = 0; i < SEGMENTS; ++i) {
        const float angle = TAU * float(i) / SEGMENTS;
        list.push_vertex(centre + Vec2{std::cos(angle), std::sin(angle)} * radius, {0, 0}, rim_colour);
    }
    for (uint32_t i = 0; i < SEGMENTS; ++i) list.push_triangle(hub, hub + 1 + i, hub + 1 + (i + 1) % SEGMENTS);
}

}  // namespace

TitleBackground::TitleBackground(Color accent, std::string name) : Control(std::move(name)), accent_(accent) {
    set_mouse_filter(MouseFilter::Ignore);
}

void TitleBackground::draw(DrawList& list) {
    const float w = size().x, h = size().y;
    for (float y = 0; y < h; y += BAND_HEIGHT) list.add_rect_filled({0, y, w, BAND_HEIGHT}, band_colour(y, h));
    for (float y = 0; y < h; y += STRIPE_PERIOD) list.add_rect_filled({0, y, w, STRIPE_HEIGHT}, STRIPE);

    add_soft_disc(list, {0.15f * w, -20}, 0.75f * w, LIGHT_COOL);
    add_soft_disc(list, {0.85f * w, -20}, 0.75f * w, LIGHT_WARM);
    const Vec2 centre{w / 2, h / 2};
    list.add_disc(centre, 0.55f * w, faded(accent_, 0.10f));

    // Markings, each over a glow in the accent.
    const Color glow = faded(accent_, 0.22f);
    list.add_line({0, centre.y}, {w, centre.y}, glow, GLOW_WIDTH, true);
    list.add_line({0, centre.y}, {w, centre.y}, LINE, LINE_WIDTH, true);
    list.add_arc(centre, 0.32f * w, 0, TAU, 64, glow, GLOW_WIDTH, true);
    list.add_arc(centre, 0.32f * w, 0, TAU, 64, LINE, LINE_WIDTH, true);
    list.add_disc(centre, SPOT_RADIUS, LINE);
    list.add_disc(centre, SPOT_DOT_RADIUS, Color{1, 1, 1, 1});
    // The penalty arcs, each the half that faces the centre (angles grow clockwise, y down).
    list.add_arc({centre.x, centre.y - 0.38f * h}, 0.22f * w, 0, PI, 32, LINE, ARC_WIDTH, true);
    list.add_arc({centre.x, centre.y + 0.38f * h}, 0.22f * w, PI, TAU, 32, LINE, ARC_WIDTH, true);
}

SparkField::SparkField(Color accent, Vec2 area, std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    particles.reserve(SPARK_COUNT);
    for (int i = 0; i < SPARK_COUNT; ++i) {
        TitleSpark spark;
        spark.pos = {float(rand_range(0, area.x)), float(rand_range(0, area.y))};
        spark.vel = {float(rand_range(-0.3, 0.3)), float(rand_range(-0.7, -0.2))};
        spark.radius = float(rand_range(1.6, 3.6));
        if (rand_real() < GOLD_SHARE) {
            spark.color = GOLD.with_alpha(float(rand_int(90, 220)) / 255.0f);
        } else {
            spark.color = accent.with_alpha(float(rand_range(0.35, 0.85)));
        }
        particles.push_back(spark);
    }
}

void SparkField::step() {
    const float w = size().x, h = size().y;
    for (TitleSpark& spark : particles) {
        spark.pos += spark.vel;
        if (spark.pos.y < 0) spark.pos = {float(rand_range(0, w)), h};
        if (spark.pos.x < 0) spark.pos.x = w;
        else if (spark.pos.x > w) spark.pos.x = 0;
    }
    queue_redraw();
}

void SparkField::draw(DrawList& list) {
    for (const TitleSpark& spark : particles) list.add_disc(spark.pos, spark.radius, spark.color);
}

}  // namespace zf
