#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "state/ball_skins.h"
#include "state/content/ball_skins.h"

namespace zf {
namespace {

// The painter's shapes are measured through their vertices, which lie on the shapes when round
// ones are drawn as polygons (as for a drawer without per-pixel fades), so these tests draw so.
class BallSkins : public testing::Test {
protected:
    void SetUp() override { set_stroke_fade(StrokeFade::VertexLanes); }
    void TearDown() override { set_stroke_fade(StrokeFade::PerPixel); }
};

// The radii the game paints skins at: match ball, settings preview, shop card, and the
// reference ball itself.
constexpr float GAME_RADII[] = {56.5f, 54.0f, 34.0f, 47.0f};
constexpr Vec2 CENTRE{200, 300};
// Smoothed strokes reach this far past their width (the feathered edge and mitres).
constexpr float EDGE_SLACK = 1.5f;

DrawList paint(std::string_view skin, float radius, double time_sec, Vec2 centre = CENTRE) {
    DrawList list;
    draw_ball_skin(list, centre, radius, skin, time_sec);
    return list;
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float farthest_vertex(const DrawList& list, Vec2 centre = CENTRE) {
    float far = 0;
    for (const DrawVertex& v : list.vertices) far = std::max(far, distance(v.pos, centre));
    return far;
}

bool has_colour(const DrawList& list, Color colour) {
    const uint32_t packed = colour.packed();
    return std::any_of(list.vertices.begin(), list.vertices.end(),
                       [packed](const DrawVertex& v) { return v.color == packed; });
}

// Every vertex whose colour matches rgb, whatever its alpha (the feathered edge has alpha 0).
std::vector<Vec2> vertices_with_rgb(const DrawList& list, int r, int g, int b) {
    const uint32_t rgb_bits = Color::rgba8(r, g, b, 0).packed() & 0x00FFFFFFu;
    std::vector<Vec2> out;
    for (const DrawVertex& v : list.vertices)
        if ((v.color & 0x00FFFFFFu) == rgb_bits) out.push_back(v.pos);
    return out;
}

bool same_picture(const DrawList& a, const DrawList& b) {
    if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) return false;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        if (!(a.vertices[i].pos == b.vertices[i].pos) || a.vertices[i].color != b.vertices[i].color) return false;
    }
    return true;
}

// Each skin's main band: its colour and where it lies, in units of s = r / 47 from the rim.
struct BandCase {
    std::string_view skin;
    int r, g, b;
    float inner, outer;  // band edges relative to the radius, in s
    float slack;         // the feather: half a pixel past a stroke, a pixel round a hairline
};

const BandCase BANDS[] = {
    {"default", 255, 255, 255, -2.1f, 0.0f, 1.05f},  // inner ring at r - 1.5 s and the rim line at r
    {"gold", 255, 195, 20, -3.7f, 0.9f, 0.6f},       // band r - 1.4 s, width 4.6 s
    {"neon", 80, 255, 50, -3.1f, 0.7f, 0.6f},        // rim r - 1.2 s, width 3.8 s
    {"chrome", 242, 246, 252, -3.5f, 0.7f, 0.6f},    // band r - 1.4 s, width 4.2 s
    {"lava", 255, 75, 10, -3.45f, 1.05f, 0.6f},      // band r - 1.2 s, width 4.5 s
    {"ice", 95, 225, 255, -3.4f, 1.0f, 0.6f},        // band r - 1.2 s, width 4.4 s
    {"obsidian", 22, 12, 34, -3.6f, 1.2f, 0.6f},     // band r - 1.2 s, width 4.8 s
};

TEST_F(BallSkins, EverySkinPaintsItsBandOnTheRimAtEveryGameRadius) {
    for (const BandCase& band : BANDS) {
        for (float radius : GAME_RADII) {
            SCOPED_TRACE(std::string(band.skin) + " at radius " + std::to_string(radius));
            const float s = radius / 47.0f;
            const DrawList list = paint(band.skin, radius, 1.0);
            ASSERT_FALSE(list.empty());
            const std::vector<Vec2> band_vertices = vertices_with_rgb(list, band.r, band.g, band.b);
            ASSERT_FALSE(band_vertices.empty());
            for (Vec2 p : band_vertices) {
                const float d = distance(p, CENTRE);
                ASSERT_GE(d, radius + band.inner * s - band.slack);
                ASSERT_LE(d, radius + band.outer * s + band.slack);
            }
        }
    }
}

TEST_F(BallSkins, NothingReachesFartherThanTheGlowsAndSparkles) {
    // The farthest reach of any skin is the chrome streak, about 15.2 s beyond the rim; the
    // glows and embers end within 12 s of it.
    for (std::string_view skin : BALL_SKINS) {
        for (float radius : GAME_RADII) {
            for (double t : {0.0, 0.37, 1.0, 2.9, 11.5}) {
                SCOPED_TRACE(std::string(skin) + " r=" + std::to_string(radius) + " t=" + std::to_string(t));
                const float s = radius / 47.0f;
                EXPECT_LE(farthest_vertex(paint(skin, radius, t)), radius + 16.0f * s + EDGE_SLACK);
            }
        }
    }
}

TEST_F(BallSkins, SizesFollowTheRadiusAsOneScale) {
    // Every length scales with r / 47, so the farthest point moves out in proportion; only the
    // fixed 1 px feather does not scale.
    for (std::string_view skin : BALL_SKINS) {
        const float reference = farthest_vertex(paint(skin, 47.0f, 1.7));
        for (float radius : GAME_RADII) {
            SCOPED_TRACE(std::string(skin) + " r=" + std::to_string(radius));
            EXPECT_NEAR(farthest_vertex(paint(skin, radius, 1.7)), reference * radius / 47.0f, 1.0f);
        }
    }
}

TEST_F(BallSkins, EmptyIdIsTheDefaultRingsWhateverTheTime) {
    const DrawList at_start = paint("default", 56.5f, 0.0);
    EXPECT_TRUE(same_picture(paint("", 56.5f, 0.0), at_start));
    EXPECT_TRUE(same_picture(paint("default", 56.5f, 42.25), at_start));
    EXPECT_TRUE(same_picture(paint("", 56.5f, -1.0), at_start));
}

TEST_F(BallSkins, UnknownIdDrawsNothingAndSaysSoOnce) {
    std::vector<std::string> lines;
    log_set_hook([&lines](std::string_view line) { lines.emplace_back(line); });
    log_set_quiet(true);
    for (std::string_view id : {"Gold", "plasma", " lava", "ice ", "DEFAULT"}) {
        SCOPED_TRACE(std::string(id));
        EXPECT_TRUE(paint(id, 56.5f, 1.0).empty());
    }
    paint("plasma", 34.0f, 2.0);
    log_set_hook(nullptr);
    log_set_quiet(false);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("\"plasma\"") != std::string::npos; }),
              1);
    EXPECT_TRUE(lines.empty() || lines.front().rfind("[Global] ", 0) == 0);
}

TEST_F(BallSkins, AnimatedSkinsAreAPictureOfTheirTime) {
    for (std::string_view skin : BALL_SKINS) {
        if (skin == "default") continue;
        SCOPED_TRACE(std::string(skin));
        EXPECT_TRUE(same_picture(paint(skin, 54.0f, 3.25), paint(skin, 54.0f, 3.25)));
        EXPECT_FALSE(same_picture(paint(skin, 54.0f, 3.25), paint(skin, 54.0f, 3.5)));
        EXPECT_FALSE(same_picture(paint(skin, 54.0f, 0.0), paint(skin, 54.0f, 0.5)));
    }
}

TEST_F(BallSkins, WithoutATimeTheSkinsFollowTheEnginesRunningClock) {
    Engine engine;
    engine.step_frames(40, 0.025);  // a second of slow frames
    engine.set_time_scale(0);       // the clock the skins read is not the scaled one
    engine.step_frames(60);
    const double now = engine.msec_since_start() / 1000.0;
    ASSERT_NEAR(now, 2.0, 1e-9);
    for (std::string_view skin : BALL_SKINS) {
        SCOPED_TRACE(std::string(skin));
        const DrawList following = paint(skin, 56.5f, -1.0);
        EXPECT_TRUE(same_picture(following, paint(skin, 56.5f, now)));
        EXPECT_TRUE(same_picture(paint(skin, 56.5f, -0.25), following));  // any negative time reads the clock
    }
    const DrawList before = paint("lava", 56.5f, -1.0);
    engine.step_frames(7);
    EXPECT_FALSE(same_picture(paint("lava", 56.5f, -1.0), before));
}

// Alphas worked out from the pulses at a known time keep the whole part (229.75 is 229).
struct AlphaCase {
    std::string_view skin;
    double time;
    int r, g, b, alpha;
};

const AlphaCase PULSED_ALPHAS[] = {
    {"neon", 0.0, 235, 255, 230, 237},     {"neon", 1.0, 235, 255, 230, 229},
    {"gold", 0.0, 255, 255, 230, 90},      {"gold", 1.0, 255, 255, 230, 102},// sheen
    {"gold", 0.0, 255, 235, 130, 200},     {"gold", 1.0, 255, 235, 130, 100},// glint
    {"lava", 0.0, 255, 210, 45, 207},      {"lava", 1.0, 255, 210, 45, 186},
    {"ice", 0.0, 220, 250, 255, 215},      {"ice", 1.0, 220, 250, 255, 213},
    {"obsidian", 0.0, 165, 85, 245, 217},  {"obsidian", 1.0, 165, 85, 245, 207},
    // The five embers at t = 1: inner disc e, outer disc the whole part of 0.4 e.
    {"lava", 1.0, 255, 225, 70, 67},       {"lava", 1.0, 255, 80, 0, 26},
    {"lava", 1.0, 255, 225, 70, 180},      {"lava", 1.0, 255, 80, 0, 72},
    {"lava", 1.0, 255, 225, 70, 235},      {"lava", 1.0, 255, 80, 0, 94},
    {"lava", 1.0, 255, 225, 70, 76},       {"lava", 1.0, 255, 80, 0, 30},
    {"lava", 1.0, 255, 225, 70, 153},      {"lava", 1.0, 255, 80, 0, 61},
};

TEST_F(BallSkins, PulsedAlphasKeepTheWholePartOfTheirFormula) {
    for (const AlphaCase& c : PULSED_ALPHAS) {
        SCOPED_TRACE(std::string(c.skin) + " t=" + std::to_string(c.time) + " alpha " + std::to_string(c.alpha));
        EXPECT_TRUE(has_colour(paint(c.skin, 47.0f, c.time), Color::rgba8(c.r, c.g, c.b, c.alpha)));
    }
}

TEST_F(BallSkins, SparklesSitUpAndLeftAndSpecksCircleTheRim) {
    // The white sparkle core of every skin that has one is centred 0.72 r up and left.
    const float radius = 56.5f;
    const Vec2 sparkle = CENTRE + Vec2{-0.72f * radius, -0.72f * radius};
    for (std::string_view skin : {"neon", "gold", "chrome", "ice", "obsidian"}) {
        SCOPED_TRACE(std::string(skin));
        const std::vector<Vec2> white = vertices_with_rgb(paint(skin, radius, 0.8), 255, 255, 255);
        const bool near_sparkle = std::any_of(white.begin(), white.end(),
                                              [&](Vec2 p) { return distance(p, sparkle) < 0.01f; });
        EXPECT_TRUE(near_sparkle);
    }
    // Embers turn clockwise (growing angles), motes the other way: follow the first of each.
    auto first_speck_angle = [&](std::string_view skin, int r, int g, int b, double t) {
        const Vec2 p = vertices_with_rgb(paint(skin, radius, t), r, g, b).front();  // the disc's hub
        return std::atan2(p.y - CENTRE.y, p.x - CENTRE.x);
    };
    EXPECT_GT(first_speck_angle("lava", 255, 80, 0, 0.1), first_speck_angle("lava", 255, 80, 0, 0.0));
    EXPECT_LT(first_speck_angle("obsidian", 190, 100, 255, 0.1), first_speck_angle("obsidian", 190, 100, 255, 0.0));
}

}  // namespace
}  // namespace zf
