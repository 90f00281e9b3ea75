// The title screen's drawn pitch and its sparks.
#include "menu/title_backdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/random.h"
#include "engine/render/texture.h"

namespace zf {

namespace {

constexpr float BAND_HEIGHT = 4;
const Color GRASS_TOP = Color::rgba8(16, 82, 52);
const Color GRASS_BOTTOM = Color::rgba8(8, 44, 28);
constexpr float STRIPE_PERIOD = 56;
// Half the period and seven whole bands of 4 px, so a stripe's edges fall on band edges.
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

// Scales the alpha the colour already has instead of replacing it: 0.5 faded by 0.22 becomes 0.11.
Color faded(Color c, float alpha) { return c.with_alpha(c.a * alpha); }

// Straight-alpha colour over an opaque one, as the drawer blends.
Color over(Color base, Color top) {
    // Expects an opaque base and returns an opaque colour, so calls can be chained, one layer
    // after another.
    return {base.r + (top.r - base.r) * top.a, base.g + (top.g - base.g) * top.a, base.b + (top.b - base.b) * top.a,
            1};
}

// One 4 px band of the gradient: the colour at its top, each channel cut to a whole 8-bit value.
Color band_colour(float y, float height) {
    // The share is taken at the band's top, so it stays below 1: at a height of 100 the last band
    // starts at 96 and gets 0.96.
    const float t = height > 0 ? y / height : 0;
    auto channel = [t](float top, float bottom) { return std::floor((top + (bottom - top) * t) * 255.0f) / 255.0f; };
    return {channel(GRASS_TOP.r, GRASS_BOTTOM.r), channel(GRASS_TOP.g, GRASS_BOTTOM.g),
            channel(GRASS_TOP.b, GRASS_BOTTOM.b), 1};
}

struct Light {
    Vec2 centre;
    float radius;
    Color colour;
    bool soft;  // fades evenly to nothing at the rim; otherwise a disc with a 1 px edge
};

// How much of a light's colour reaches a pixel centre at distance d.
float light_share(const Light& light, float d) {
    // A soft light gives half its colour at half its radius. A disc of radius 100 gives 1 up to
    // 99.5, 0.5 at 100 and 0 from 100.5 on.
    if (light.soft) return d < light.radius ? 1 - d / light.radius : 0;
    return std::clamp(light.radius - d + 0.5f, 0.0f, 1.0f);
}

}  // namespace

Image paint_pitch_fields(int width, int height, Color accent) {
    Image image;
    // An empty image is the answer to a size without pixels, and the caller has to test for it.
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    // Widened before multiplying, so the product is not computed in int.
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    const float w = float(width), h = float(height);
    // Blended in this order, the accent disc last and therefore on top. The two soft lights are
    // centred 20 px above the picture.
    const Light lights[] = {
        {{0.15f * w, -20}, 0.75f * w, LIGHT_COOL, true},
        {{0.85f * w, -20}, 0.75f * w, LIGHT_WARM, true},
        {{w / 2, h / 2}, 0.55f * w, faded(accent, 0.10f), false},
    };
    for (int y = 0; y < height; ++y) {
        // Row 7 gives 4: the four rows of a band share the colour of the first.
        const float band_top = std::floor(float(y) / BAND_HEIGHT) * BAND_HEIGHT;
        Color row = band_colour(band_top, h);
        // Rows 0 to 27 get the stripe, 28 to 55 do not, and row 56 starts the next one.
        if (std::fmod(float(y), STRIPE_PERIOD) < STRIPE_HEIGHT) row = over(row, STRIPE);
        for (int x = 0; x < width; ++x) {
            const Vec2 at{float(x) + 0.5f, float(y) + 0.5f};
            Color c = row;
            for (const Light& light : lights) {
                const Vec2 d = at - light.centre;
                // One pixel beyond the radius covers the disc's soft edge, which ends at half a
                // pixel. Comparing squares skips the square root for pixels out of reach.
                const float reach = light.radius + 1;
                if (d.x * d.x + d.y * d.y >= reach * reach) continue;
                const float share = light_share(light, std::sqrt(d.x * d.x + d.y * d.y));
                if (share > 0) c = over(c, light.colour.with_alpha(light.colour.a * share));
            }
            image.set_pixel(x, y, c);
        }
    }
    return image;
}

TitleBackground::TitleBackground(Color accent, std::string name) : Control(std::move(name)), accent_(accent) {
    set_mouse_filter(MouseFilter::Ignore);
}

TitleBackground::~TitleBackground() {
    if (fields_) texture_destroy(fields_);
}

void TitleBackground::draw(DrawList& list) {
    const float w = size().x, h = size().y;
    const int width = int(std::ceil(w)), height = int(std::ceil(h));
    // The fields are painted pixel by pixel on the CPU, so this is done only when the rounded-up
    // size changes. The markings are cheap and drawn each time.
    if (width != fields_width_ || height != fields_height_) {
        Image fields = paint_pitch_fields(width, height, accent_);
        // Leaves before the new size is stored, so the next draw tries again.
        if (!fields.valid()) return;
        if (fields_) {
            // An existing texture is refilled under the same id, leaving a single one for the
            // destructor to release.
            texture_update(fields_, std::move(fields));
        } else {
            fields_ = texture_create(std::move(fields), false);
        }
        fields_width_ = width;
        fields_height_ = height;
    }
    // Drawn at the rounded-up size, one texel to a unit, so the picture is not rescaled.
    list.add_textured_rect(fields_, {0, 0, float(width), float(height)}, {0, 0, 1, 1}, Color{1, 1, 1, 1});
    const Vec2 centre{w / 2, h / 2};

    // Markings, each over a glow in the accent.
    const Color glow = faded(accent_, 0.22f);
    // The glow goes first. At 5 wide under a line of 2.5, it shows 1.25 on either side.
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

// The sparks are scattered over the area passed in, because the control has no laid-out size yet;
// step works with the real size.
SparkField::SparkField(Color accent, Vec2 area, std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    particles.reserve(SPARK_COUNT);
    for (int i = 0; i < SPARK_COUNT; ++i) {
        TitleSpark spark;
        spark.pos = {float(rand_range(0, area.x)), float(rand_range(0, area.y))};
        spark.vel = {float(rand_range(-0.3, 0.3)), float(rand_range(-0.7, -0.2))};
        spark.radius = float(rand_range(1.6, 3.6));
        if (rand_real() < GOLD_SHARE) {
            // 90 to 220 out of 255 is about 0.35 to 0.86, close to the range of the accent sparks
            // below.
            spark.color = GOLD.with_alpha(float(rand_int(90, 220)) / 255.0f);
        } else {
            spark.color = accent.with_alpha(float(rand_range(0.35, 0.85)));
        }
        particles.push_back(spark);
    }
}

// The velocity is added once per call with no time factor, so the sparks' speed follows how often
// this is called.
void SparkField::step() {
    const float w = size().x, h = size().y;
    for (TitleSpark& spark : particles) {
        spark.pos += spark.vel;
        // The vertical speed is negative for every spark, so they leave only at the top. They
        // return at the bottom edge at a new random x, which keeps them from repeating their
        // columns.
        if (spark.pos.y < 0) spark.pos = {float(rand_range(0, w)), h};
        // Sideways drift wraps to the opposite edge.
        if (spark.pos.x < 0) spark.pos.x = w;
        else if (spark.pos.x > w) spark.pos.x = 0;
    }
    queue_redraw();
}

void SparkField::draw(DrawList& list) {
    for (const TitleSpark& spark : particles) list.add_disc(spark.pos, spark.radius, spark.color);
}

}  // namespace zf
