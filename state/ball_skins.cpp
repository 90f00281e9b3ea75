// Ball-skin painter.
//
// Each skin is a short list of elements drawn in order: rings (full circles, 64 points unless
// a skin asks for fewer), arcs, crossed lines and discs. Angles are radians with y pointing
// down, so -PI/2 is straight up and growing angles turn clockwise on screen. Every stroke is
// smoothed. Alphas computed from a pulse keep only their whole part, like the 8-bit colours.
#include "state/ball_skins.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"

namespace zf {

namespace {

constexpr int RING_POINTS = 64;
constexpr float PI_F = PI;
// Where every sparkle sits, as a fraction of the radius up and to the left of the centre.
constexpr float SPARKLE_OFFSET = 0.72f;

Color rgb(int r, int g, int b) { return Color::rgba8(r, g, b, 255); }

// An 8-bit colour whose alpha comes from a formula: its whole part, kept inside 0..255.
Color rgba(int r, int g, int b, double alpha) {
    const int whole = static_cast<int>(std::floor(alpha));
    return Color::rgba8(r, g, b, std::clamp(whole, 0, 255));
}

const Color WHITE = rgb(255, 255, 255);

Vec2 dir(double angle) { return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))}; }

// 0.5 + 0.5 sin(rate t): the breathing of a skin's glow, from 0 to 1.
double pulse(double rate, double t) { return 0.5 + 0.5 * std::sin(rate * t); }

// Seconds the animated skins run on: the given time, or the running clock.
double skin_time(double time_sec) {
    if (time_sec >= 0.0) return time_sec;
    if (const Engine* engine = Engine::instance()) return engine->msec_since_start() / 1000.0;
    return static_cast<double>(clock_current().msec_since_start()) / 1000.0;
}

// The shapes a skin is built from, around one ball: c the centre, r the radius and s the
// scale against the reference ball.
struct SkinPainter {
    DrawList& canvas;
    Vec2 c;
    float r;
    float s;

    // A full circle of radius `radius` and stroke width `width`.
    void ring(float radius, Color color, float width, int points = RING_POINTS) const {
        canvas.add_arc(c, radius, 0.0f, TAU, points, color, width, true);
    }
    // An arc from `from` to `to` (radians, fractions of PI given by the caller).
    void arc(float radius, float from, float to, int points, Color color, float width) const {
        canvas.add_arc(c, radius, from, to, points, color, width, true);
    }
    // The line from at - half to at + half.
    void cross_line(Vec2 at, Vec2 half, Color color, float width) const {
        canvas.add_line(at - half, at + half, color, width, true);
    }
    void line(Vec2 a, Vec2 b, Color color, float width) const { canvas.add_line(a, b, color, width, true); }
    void disc(Vec2 at, float radius, Color color) const { canvas.add_disc(at, radius, color); }

    // Where the sparkle of a skin sits: up and to the left of the centre.
    Vec2 sparkle_point() const { return c + Vec2{-SPARKLE_OFFSET * r, -SPARKLE_OFFSET * r}; }
    // A point on the ray from the centre at `angle`, `distance` away.
    Vec2 at(double angle, float distance) const { return c + dir(angle) * distance; }
};

// The plain ball: a thin inner ring and the rim line.
void paint_default(const SkinPainter& p) {
    p.ring(p.r - 1.5f * p.s, WHITE, 1.2f * p.s);
    p.ring(p.r, WHITE, 0.8f * p.s);
}

// Green tube light: three breathing glows, a bright rim and a twinkling flare.
void paint_neon(const SkinPainter& p, double t) {
    const double pl = pulse(3.6, t);
    const float s = p.s;
    p.ring(p.r + float(6.0 + 3.0 * pl) * s, rgba(50, 255, 80, 35), 5.5f * s, 48);
    p.ring(p.r + float(3.5 + 2.0 * pl) * s, rgba(80, 255, 90, 70), 4.0f * s, 48);
    p.ring(p.r + float(1.5 + pl) * s, rgba(120, 255, 100, 110), 3.0f * s, 56);
    p.ring(p.r - 1.2f * s, rgba(80, 255, 50, 235), 3.8f * s);
    p.ring(p.r - 1.2f * s, rgba(235, 255, 230, 220.0 + 35.0 * pl), 1.4f * s);

    const Vec2 flare = p.sparkle_point();
    const float arm = float(7.0 + 2.5 * std::sin(5.0 * t)) * s;
    const Color cross = rgba(210, 255, 210, 240);
    p.disc(flare, 4.0f * s, rgba(100, 255, 120, 90));
    p.cross_line(flare, {arm, 0}, cross, 1.4f * s);
    p.cross_line(flare, {0, arm}, cross, 1.4f * s);
    p.disc(flare, 2.0f * s, WHITE);
}

// Polished gold: a dark edge, a wide band, a sweeping sheen and a turning sparkle.
void paint_gold(const SkinPainter& p, double t) {
    const float s = p.s;
    const float band = p.r - 1.4f * s;
    p.ring(p.r + 0.6f * s, rgba(130, 80, 10, 210), 2.0f * s);
    p.ring(band, rgb(255, 195, 20), 4.6f * s);
    p.ring(p.r - 3.2f * s, rgba(255, 238, 130, 190), 1.6f * s);
    p.arc(band, -0.85f * PI_F, -0.15f * PI_F, 24, rgba(255, 255, 230, 180.0 * pulse(3.0, t)), 2.2f * s);

    const Vec2 sparkle = p.sparkle_point();
    const double turn = 1.2 * t;
    const float arm = float(7.5 + 2.0 * std::sin(4.0 * t)) * s;
    for (int i = 0; i < 2; ++i) {
        p.cross_line(sparkle, dir(turn + i * PI / 2) * arm, rgba(255, 255, 230, 240), 1.5f * s);
        p.cross_line(sparkle, dir(turn + PI / 4 + i * PI / 2) * (arm / 2), rgba(255, 225, 100, 180), 1.0f * s);
    }
    p.disc(sparkle, 2.2f * s, WHITE);

    const Vec2 glint = p.c + Vec2{SPARKLE_OFFSET * p.r, SPARKLE_OFFSET * p.r};
    const Color glint_color = rgba(255, 235, 130, 150.0 + 50.0 * std::cos(3.0 * t));
    p.cross_line(glint, {4.5f * s, 0}, glint_color, 1.0f * s);
    p.cross_line(glint, {0, 4.5f * s}, glint_color, 1.0f * s);
}

// Mirror chrome: a bright band with a highlight on top, a cool reflection below and a star.
void paint_chrome(const SkinPainter& p, double t) {
    const float s = p.s;
    const float band = p.r - 1.4f * s;
    p.ring(p.r + 0.6f * s, rgba(55, 65, 78, 220), 2.0f * s);
    p.ring(band, rgb(242, 246, 252), 4.2f * s);
    p.ring(p.r - 3.2f * s, rgba(115, 130, 150, 160), 1.4f * s);
    p.arc(band, -0.9f * PI_F, -0.1f * PI_F, 32, rgba(255, 255, 255, 240), 2.4f * s);
    p.arc(band, 0.2f * PI_F, 0.7f * PI_F, 24, rgba(180, 210, 240, 140), 1.8f * s);

    const Vec2 star = p.sparkle_point();
    const double turn = 0.75 * t;
    const float arm = float(8.0 + 2.2 * std::sin(4.2 * t)) * s;
    for (int i = 0; i < 2; ++i) p.cross_line(star, dir(turn + i * PI / 2) * arm, WHITE, 1.4f * s);
    p.cross_line(star, {1.8f * arm, 0}, rgba(190, 225, 255, 180), 1.0f * s);
    p.disc(star, 2.2f * s, WHITE);
}

// Molten rock: two hot glows, a molten band and five embers circling clockwise.
void paint_lava(const SkinPainter& p, double t) {
    const double heat = pulse(4.0, t);
    const float s = p.s;
    p.ring(p.r + float(5.0 + 3.0 * heat) * s, rgba(255, 45, 0, 36), 5.5f * s, 48);
    p.ring(p.r + float(2.5 + 1.5 * heat) * s, rgba(255, 110, 0, 70), 4.0f * s, 48);
    p.ring(p.r - 1.2f * s, rgb(255, 75, 10), 4.5f * s);
    p.ring(p.r - 2.8f * s, rgba(255, 210, 45, 180.0 + 55.0 * heat), 1.6f * s);

    for (int i = 0; i < 5; ++i) {
        const double angle = i * TAU / 5.0 + t * (1.2 + 0.3 * i);
        const Vec2 ember = p.at(angle, p.r * float(1.04 + 0.12 * std::sin(3.0 * t + i)));
        const double glow = 160.0 + 95.0 * std::sin(4.5 * t + 2.0 * i);
        p.disc(ember, 3.4f * s, rgba(255, 80, 0, glow * 0.4));
        p.disc(ember, 1.8f * s, rgba(255, 225, 70, glow));
    }
}

// Frozen: cold glows, an ice band, six spikes through the rim and a snowflake.
void paint_ice(const SkinPainter& p, double t) {
    const double frost = pulse(3.2, t);
    const float s = p.s;
    p.ring(p.r + float(5.0 + 2.5 * frost) * s, rgba(70, 210, 255, 36), 5.0f * s, 48);
    p.ring(p.r + float(2.5 + 1.2 * frost) * s, rgba(130, 235, 255, 70), 3.5f * s, 48);
    p.ring(p.r - 1.2f * s, rgb(95, 225, 255), 4.4f * s);
    p.ring(p.r - 2.8f * s, rgba(220, 250, 255, 190.0 + 50.0 * frost), 1.5f * s);

    for (int i = 0; i < 6; ++i) {
        const double angle = i * TAU / 6.0 + 0.2 * t;
        const float outer = p.r + float(4.5 + 2.0 * std::sin(3.0 * t + i)) * s;
        p.line(p.at(angle, p.r - s), p.at(angle, outer), rgba(210, 245, 255, 220), 1.5f * s);
    }

    const Vec2 flake = p.sparkle_point();
    const double turn = 0.6 * t;
    const float arm = float(7.5 + 2.0 * std::sin(4.0 * t)) * s;
    for (int i = 0; i < 3; ++i) {
        const Vec2 d = dir(turn + i * PI / 3);
        p.cross_line(flake, d * arm, rgba(235, 252, 255, 245), 1.4f * s);
        const Vec2 barb_at = flake + d * (0.6f * arm);
        p.cross_line(barb_at, Vec2{-d.y, d.x} * (2.2f * s), rgba(200, 245, 255, 200), 1.0f * s);
    }
    p.disc(flake, 2.2f * s, WHITE);
}

// Volcanic glass: violet glows, a near-black band cut by facets, a star and four motes
// circling counter-clockwise.
void paint_obsidian(const SkinPainter& p, double t) {
    const double glow = pulse(3.5, t);
    const float s = p.s;
    p.ring(p.r + float(5.5 + 2.5 * glow) * s, rgba(110, 45, 175, 45), 5.5f * s, 48);
    p.ring(p.r + float(2.8 + 1.2 * glow) * s, rgba(150, 70, 220, 80), 3.5f * s, 48);
    p.ring(p.r - 1.2f * s, rgba(22, 12, 34, 255), 4.8f * s);
    p.ring(p.r - 2.8f * s, rgba(165, 85, 245, 190.0 + 55.0 * glow), 1.8f * s);

    for (int i = 0; i < 8; ++i) {
        const double angle = i * TAU / 8.0 + 0.15 * t;
        p.line(p.at(angle, p.r - 4.5f * s), p.at(angle + 0.35, p.r - s), rgba(220, 160, 255, 180), 1.2f * s);
    }

    const Vec2 star = p.sparkle_point();
    const double turn = 0.8 * t;
    const float arm = float(8.0 + 2.0 * std::sin(4.2 * t)) * s;
    for (int i = 0; i < 2; ++i) p.cross_line(star, dir(turn + i * PI / 2) * arm, rgba(240, 205, 255, 250), 1.5f * s);
    p.disc(star, 2.5f * s, rgb(255, 255, 255));

    for (int i = 0; i < 4; ++i) {
        const double angle = i * PI / 2 - t * (1.1 + 0.2 * i);
        p.disc(p.at(angle, p.r * float(1.05 + 0.08 * std::sin(2.8 * t + i))), 2.2f * s, rgba(190, 100, 255, 220));
    }
}

using AnimatedSkin = void (*)(const SkinPainter&, double);

struct AnimatedSkinRow {
    std::string_view id;
    AnimatedSkin paint;
};

constexpr AnimatedSkinRow ANIMATED_SKINS[] = {
    {"gold", paint_gold}, {"neon", paint_neon}, {"chrome", paint_chrome},
    {"lava", paint_lava}, {"ice", paint_ice},   {"obsidian", paint_obsidian},
};

// An unknown id comes from a damaged or newer save; say so once, not on every redraw.
void report_unknown_skin(std::string_view skin_id) {
    static std::set<std::string, std::less<>> reported;
    if (reported.contains(skin_id)) return;
    reported.emplace(skin_id);
    log_line("[Global] unknown ball skin \"" + std::string(skin_id) + "\": drawn without a rim effect");
}

}  // namespace

void draw_ball_skin(DrawList& canvas, Vec2 center, float radius, std::string_view skin_id, double time_sec) {
    const SkinPainter painter{canvas, center, radius, radius / BALL_SKIN_REFERENCE_RADIUS};
    if (skin_id.empty() || skin_id == "default") {
        paint_default(painter);
        return;
    }
    for (const AnimatedSkinRow& row : ANIMATED_SKINS) {
        if (row.id == skin_id) {
            row.paint(painter, skin_time(time_sec));
            return;
        }
    }
    report_unknown_skin(skin_id);
}

}  // namespace zf
