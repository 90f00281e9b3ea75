// The image generators' rasteriser: exact coverage at edges, the non-zero rule for holes
// and unions, strokes, blur, and compositing that keeps transparent corners transparent.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/raster.h"

namespace zf {
namespace {

double total(const Mask& mask) { return std::accumulate(mask.coverage.begin(), mask.coverage.end(), 0.0); }

TEST(Rasterise, CoverageAtRectangleEdgesIsTheCoveredFraction) {
    struct Case {
        double x, y, w, h;
        int px, py;
        float expected;
    };
    const Case cases[] = {
        {2.0, 2.0, 4.0, 4.0, 3, 3, 1.0f},    // inside
        {2.0, 2.0, 4.0, 4.0, 1, 3, 0.0f},    // outside
        {2.5, 2.0, 4.0, 4.0, 2, 3, 0.5f},    // half a column
        {2.25, 2.0, 4.0, 4.0, 2, 3, 0.75f},  // three quarters
        {2.5, 2.5, 4.0, 4.0, 2, 2, 0.25f},   // corner pixel: half of a half
        {3.2, 3.1, 0.5, 0.5, 3, 3, 0.25f},   // smaller than a pixel
    };
    for (const Case& c : cases) {
        Mask mask = rasterize(Path().rect(c.x, c.y, c.w, c.h), 10, 10);
        EXPECT_NEAR(mask.at(c.px, c.py), c.expected, 0.01) << "rect at " << c.x << "," << c.y;
    }
}

TEST(Rasterise, CircleAreaMatchesPiRSquared) {
    for (double r : {3.3, 17.0, 60.5}) {
        Mask mask = rasterize(Path().circle(64, 64, r), 128, 128);
        EXPECT_NEAR(total(mask), 3.14159265 * r * r, 3.14159265 * r * r * 0.003) << "r = " << r;
    }
}

TEST(Rasterise, ReversedInnerShapeCutsAHoleAndSameWayShapesUnite) {
    Mask ring = rasterize(Path().circle(32, 32, 20).circle(32, 32, 10, true), 64, 64);
    EXPECT_FLOAT_EQ(ring.at(32, 32), 0.0f);
    EXPECT_FLOAT_EQ(ring.at(32, 17), 1.0f);
    // Two overlapping squares wound the same way: covered once, never twice.
    Mask both = rasterize(Path().rect(10, 10, 20, 20).rect(20, 20, 20, 20), 64, 64);
    EXPECT_FLOAT_EQ(both.at(25, 25), 1.0f);
    EXPECT_NEAR(total(both), 20 * 20 * 2 - 10 * 10, 0.5);
}

TEST(Rasterise, ShapesPartlyOffTheCanvasAreClipped) {
    Mask mask = rasterize(Path().rect(-10, -10, 20, 20), 16, 16);
    EXPECT_NEAR(total(mask), 100.0, 0.01);
    EXPECT_FLOAT_EQ(mask.at(0, 0), 1.0f);
    EXPECT_TRUE(rasterize(Path(), 8, 8).coverage == std::vector<float>(64, 0.0f));
}

TEST(Stroke, OutlineCoversTheLineAtItsWidthWithRoundEnds) {
    Path line;
    line.move_to(10, 20).line_to(50, 20);
    Mask mask = rasterize(stroke_outline(line, 6.0, false), 64, 40);
    EXPECT_FLOAT_EQ(mask.at(30, 20), 1.0f);
    EXPECT_FLOAT_EQ(mask.at(30, 24), 0.0f);
    // 40 x 6 body plus two half discs of radius 3 make one disc.
    EXPECT_NEAR(total(mask), 40 * 6 + 3.14159265 * 9, 1.0);
    // A sharp turn back over itself still covers each pixel once.
    Path hairpin;
    hairpin.move_to(10, 10).line_to(50, 10).line_to(10, 12);
    Mask folded = rasterize(stroke_outline(hairpin, 6.0, false), 64, 40);
    for (float c : folded.coverage) ASSERT_LE(c, 1.0f);
}

TEST(Blur, KeepsTheMassAndSoftensTheEdge) {
    Mask sharp = rasterize(Path().rect(24, 24, 16, 16), 64, 64);
    Mask soft = mask_blur(sharp, 6.0);
    EXPECT_NEAR(total(soft), total(sharp), 0.5);
    EXPECT_GT(soft.at(22, 32), 0.05f);
    EXPECT_LT(soft.at(26, 32), 0.95f);
}

TEST(Canvas, PaintingKeepsUntouchedPixelsTransparentAndBlendsSourceOver) {
    Canvas canvas(16, 16);
    canvas.fill(Path().circle(8, 8, 6), Rgba::hex(0xFF0000));
    canvas.fill(Path().rect(6, 6, 4, 4), Rgba::hex(0x0000FF, 0.5f));
    EXPECT_EQ(canvas.pixel(0, 0).a, 0.0f);
    Rgba centre = canvas.pixel(8, 8);
    EXPECT_NEAR(centre.a, 1.0f, 1e-6);
    EXPECT_NEAR(centre.r, 0.5f, 1e-3);
    EXPECT_NEAR(centre.b, 0.5f, 1e-3);
}

TEST(Canvas, ScaledDrawAveragesWhenShrinking) {
    Canvas checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2 == 0) checker.fill(Path().rect(x, y, 1, 1), Rgba::hex(0xFFFFFF));
    Canvas small(2, 2);
    small.draw(checker, 0, 0, 2, 2);
    // Each target pixel sees two opaque white and two transparent source pixels.
    EXPECT_NEAR(small.pixel(0, 0).a, 0.5f, 1e-3);
    EXPECT_NEAR(small.pixel(1, 1).r, 1.0f, 1e-3);
}

TEST(Canvas, ContentBoundsFindThePaintedArea) {
    Canvas canvas(40, 30);
    int x, y, w, h;
    EXPECT_FALSE(canvas.content_bounds(0.01f, x, y, w, h));
    canvas.fill(Path().rect(5, 7, 10, 4), Rgba::hex(0x00FF00));
    ASSERT_TRUE(canvas.content_bounds(0.01f, x, y, w, h));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 4);
}

TEST(Colour, ContrastRatioSpansOneToTwentyOne) {
    EXPECT_NEAR(contrast_ratio(Rgba::hex(0x000000), Rgba::hex(0xFFFFFF)), 21.0f, 0.01f);
    EXPECT_NEAR(contrast_ratio(Rgba::hex(0x777777), Rgba::hex(0x777777)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace zf
