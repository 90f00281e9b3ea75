// Where the layout sits in windows of every shape, and how pointer positions reach it.
#include <gtest/gtest.h>

#include "engine/core/viewport.h"

namespace zf {
namespace {

// Expected result for one window: layout is in layout units, offset in window pixels, and scale is
// window pixels per layout unit.
struct Placement {
    Vec2 window;
    Vec2 layout;
    float scale;
    Vec2 offset;
};

// For 1280 x 800 the height decides: 800 / 1280 = 0.625, the layout is 720 * 0.625 = 450 wide, and
// the remaining 830 pixels split into two bands of 415. For 390 x 844 the width decides, and the
// layout's height grows to 844 * 720 / 390, held as the whole number 1558.
TEST(Viewport, TallWindowsFollowTheirShapeAndLowOnesKeepAPortraitLayoutBetweenBands) {
    const Placement cases[] = {
        {{450, 900}, {720, 1440}, 0.625f, {0, 0}},          // the desktop's default window
        {{390, 844}, {720, 1558}, 390.0f / 720, {0, 0}},    // a phone
        {{720, 1280}, {720, 1280}, 1.0f, {0, 0}},           // headless, 9:16 exactly
        {{1280, 800}, {720, 1280}, 0.625f, {415, 0}},       // a desktop browser
        {{1920, 1080}, {720, 1280}, 0.84375f, {656.25f, 0}},  // a maximised window
        {{768, 1024}, {720, 1280}, 0.8f, {96, 0}},          // a tablet held upright
        {{844, 390}, {720, 1280}, 390.0f / 1280, {312.3125f, 0}},  // a phone turned
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y);
        const Viewport v = Viewport::fit(c.window);
        EXPECT_EQ(v.layout_size(), c.layout);
        EXPECT_FLOAT_EQ(v.scale(), c.scale);
        EXPECT_FLOAT_EQ(v.offset().x, c.offset.x);
        EXPECT_FLOAT_EQ(v.offset().y, c.offset.y);
        EXPECT_EQ(v.banded(), c.offset.x > 0);
        // The layout's centre lies at the window's centre across, and it fills the height
        // or the width.
        const Rect area = v.area();
        EXPECT_NEAR(area.center().x, c.window.x / 2, 0.01f);
        // The height gets a looser tolerance because the layout's height is a whole number: 1558 *
        // 390 / 720 is about 843.92, not 844.
        EXPECT_TRUE(std::abs(area.h - c.window.y) < 1 || std::abs(area.w - c.window.x) < 0.01f);
        const Vec2 middle = v.to_layout(area.center());
        EXPECT_NEAR(middle.x, c.layout.x / 2, 0.01f);
        EXPECT_NEAR(middle.y, c.layout.y / 2, 0.01f);
    }
}

TEST(Viewport, PointsInALandscapeWindowMapIntoTheLayout) {
    const Viewport v = Viewport::fit({1280, 800});
    EXPECT_EQ(v.to_layout({415, 0}), Vec2(0, 0));
    // The offset goes first and the scale second: (865 - 415) / 0.625 = 720 and 800 / 0.625 =
    // 1280.
    EXPECT_EQ(v.to_layout({865, 800}), Vec2(720, 1280));
    EXPECT_EQ(v.to_layout({640, 400}), Vec2(360, 640));
    // A length has no position, so only the scale applies and the offset of 415 must stay out: 10
    // / 0.625 = 16.
    EXPECT_EQ(v.length_to_layout({10, 25}), Vec2(16, 40));
}

TEST(Viewport, ABufferAtTwiceTheWindowsPixelsPlacesTheLayoutTheSameWay) {
    // One window with bands and one without, so the offset is checked both as 415 becoming 830 and
    // as zero staying zero.
    for (const Vec2 window : {Vec2(1280, 800), Vec2(450, 900)}) {
        const Viewport v = Viewport::fit(window);
        const Viewport on_buffer = v.on_buffer(window * 2);
        EXPECT_EQ(on_buffer.layout_size(), v.layout_size());
        EXPECT_FLOAT_EQ(on_buffer.scale(), v.scale() * 2);
        EXPECT_FLOAT_EQ(on_buffer.offset().x, v.offset().x * 2);
        EXPECT_EQ(on_buffer.banded(), v.banded());
    }
}

// Presses and wheel turns in a band are refused, while moves and releases are kept and clamped, so
// a drag that began inside still gets its end. A move at x = 100 maps to (100 - 415) / 0.625 =
// -504 and is held at 0.
TEST(Viewport, APressInABandIsDroppedAndADragLeavingTheLayoutEndsAtItsEdge) {
    const Viewport v = Viewport::fit({1280, 800});
    struct Case {
        InputType type;
        Vec2 window;
        bool kept;
        Vec2 layout;
    };
    const Case cases[] = {
        {InputType::PointerDown, {640, 400}, true, {360, 640}},
        {InputType::PointerDown, {100, 400}, false, {}},
        {InputType::Wheel, {1200, 400}, false, {}},
        {InputType::PointerMove, {100, 400}, true, {0, 640}},
        {InputType::PointerUp, {1200, 900}, true, {720, 1280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " at " << c.window.x << ", " << c.window.y);
        InputEvent event;
        event.type = c.type;
        // The position is compared only for events that were kept; for a dropped one the return
        // value is the whole answer.
        ASSERT_EQ(v.place_pointer(event, c.window), c.kept);
        if (c.kept) {
            EXPECT_EQ(event.pos, c.layout);
        }
    }
    // A window the layout fills passes every point through as it is.
    InputEvent outside = InputEvent::pointer_down({});
    EXPECT_TRUE(Viewport::fit({450, 900}).place_pointer(outside, {-10, 950}));
    // No clamping here, even beyond the layout's 1440 units of height: -10 / 0.625 = -16 and 950 /
    // 0.625 = 1520.
    EXPECT_EQ(outside.pos, Vec2(-16, 1520));
}

}  // namespace
}  // namespace zf
