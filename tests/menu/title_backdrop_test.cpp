// Behind the title panel: the pitch's colour fields and the sparks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "menu/title_backdrop.h"
#include "title_world.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

TEST(TitleBackdrop, PitchFieldsAreBandedStripedAndLitFromAbove) {
    const Color accent = Color::rgba8(255, 120, 0);
    const Image fields = paint_pitch_fields(720, 1280, accent);
    ASSERT_TRUE(fields.valid());
    // Far from every light: the band's colour at its top, cut to whole values, under a stripe
    // (28, 110, 70) at 75/255 in every other 28 px row band.
    auto band = [](float top, int from, int to) { return int(std::floor(from + (to - from) * top / 1280)); };
    const struct {
        int y;
        bool stripe;
    } rows[] = {{1279, false}, {1250, true}, {1232, true}, {1264, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.y);
        const float top = std::floor(row.y / 4.0f) * 4;
        Pixel p{band(top, 16, 8), band(top, 82, 44), band(top, 52, 28)};
        if (row.stripe) {
            const float a = 75 / 255.0f;
            p = {int(std::lround(p.r + (28 - p.r) * a)), int(std::lround(p.g + (110 - p.g) * a)),
                 int(std::lround(p.b + (70 - p.b) * a))};
        }
        expect_near(pixel_at(fields, {0, float(row.y)}), p, 1, "corner pixel");
    }
    // The soft lights brighten the top and fade out before the middle; the accent disc tints
    // the centre.
    const Pixel top = pixel_at(fields, {108, 2}), lower = pixel_at(fields, {108, 600});
    EXPECT_GT(top.b, 70);
    EXPECT_LT(lower.b, 60);
    const Pixel centre = pixel_at(fields, {360, 1000}), beside = pixel_at(fields, {5, 1000});
    EXPECT_GT(centre.r, beside.r + 15);
}

TEST(TitleSparks, ThirtyEightSparksRiseAFixedStepPerFrameWhateverItsLength) {
    TitleWorld world(/*fast=*/false);
    TitleScreen* title = world.open_title();
    std::vector<TitleSpark>& sparks = title->particle_canvas->particles;
    ASSERT_EQ(sparks.size(), 38u);
    for (const TitleSpark& s : sparks) {
        EXPECT_GE(s.vel.y, -0.7f);
        EXPECT_LT(s.vel.y, -0.2f);
        EXPECT_GE(s.radius, 1.6f);
        EXPECT_LT(s.radius, 3.6f);
    }
    sparks[0].pos = {300, 600};
    sparks[0].vel = {0.25f, -0.5f};
    for (double frame_length : {1.0 / 30, 1.0 / 144}) {
        const Vec2 before = sparks[0].pos;
        world.engine->step_frame(frame_length);
        EXPECT_NEAR(sparks[0].pos.x - before.x, 0.25f, 1e-4);
        EXPECT_NEAR(sparks[0].pos.y - before.y, -0.5f, 1e-4);
    }
}

TEST(TitleSparks, SparksLeavingTheScreenComeBackAtTheOtherSide) {
    TitleWorld world;
    TitleScreen* title = world.open_title();
    std::vector<TitleSpark>& sparks = title->particle_canvas->particles;
    sparks[0] = {{200, 0.2f}, {0.1f, -0.5f}, 2, {}};   // out through the top
    sparks[1] = {{0.1f, 500}, {-0.3f, -0.2f}, 2, {}};  // out on the left
    sparks[2] = {{719.9f, 500}, {0.3f, -0.2f}, 2, {}}; // out on the right
    world.frames();
    EXPECT_FLOAT_EQ(sparks[0].pos.y, 1280);
    EXPECT_GE(sparks[0].pos.x, 0);
    EXPECT_LT(sparks[0].pos.x, 720);
    EXPECT_FLOAT_EQ(sparks[1].pos.x, 720);
    EXPECT_FLOAT_EQ(sparks[2].pos.x, 0);
}

}  // namespace
}  // namespace zf::test
