// The main menu's swipe rule at its thresholds: dead zone, direction ratio, swipe length.
#include <gtest/gtest.h>

#include <vector>

#include "menu/menu_swipe.h"

namespace zf {
namespace {

constexpr Vec2 START{300, 600};

struct Drag {
    int tab_steps = 0;  // sum of the switches asked for
    int switches = 0;   // how many events asked for one
    int scrolled = 0;   // sum of the scroll movements handed on
    GestureDirection direction = GestureDirection::none;
};

// Presses at START and moves through the given offsets from it, one event each.
Drag drag(MenuSwipe& swipe, const std::vector<Vec2>& offsets, bool on_carousel = false) {
    Drag result;
    swipe.press(START);
    Vec2 last = START;
    for (Vec2 offset : offsets) {
        const Vec2 pos = START + offset;
        SwipeStep step = swipe.move(pos, pos - last, [&](Vec2) { return on_carousel; });
        last = pos;
        result.tab_steps += step.tab_step;
        result.switches += step.tab_step != 0;
        result.scrolled += step.scroll_y;
    }
    result.direction = swipe.gesture_direction;
    return result;
}

struct DragCase {
    const char* what;
    std::vector<Vec2> offsets;
    bool on_carousel;
    int tab_steps;
    GestureDirection direction;
};

TEST(MenuSwipe, SwitchesOnlyPastItsThresholds) {
    using enum GestureDirection;
    const std::vector<DragCase> cases = {
        {"60 px sideways does not switch", {{-30, 0}, {-60, 0}}, false, 0, horizontal},
        {"61 px does: the next tab", {{-30, 0}, {-61, 0}}, false, 1, locked},
        {"to the right: the previous tab", {{61, 0}}, false, -1, locked},
        {"a long swipe switches one tab", {{-61, 0}, {-200, 0}, {-400, 0}}, false, 1, locked},
        {"exactly 1.35 times the height is vertical", {{-27, 20}, {-100, 20}}, false, 0, vertical},
        {"just above the ratio is horizontal", {{-27.1f, 20}}, false, 0, horizontal},
        {"14 px decides nothing", {{-14, 0}, {0, 14}, {-14, -14}}, false, 0, none},
        {"15 px decides", {{-14, 0}, {-15, 0}}, false, 0, horizontal},
        {"the deciding event already switches", {{-80, 0}}, false, 1, locked},
        {"a sideways drag begun on a carousel stays vertical", {{-80, 0}, {-200, 0}}, true, 0, vertical},
        {"the decision holds until the release", {{0, 20}, {-200, 20}}, false, 0, vertical},
    };
    for (const DragCase& c : cases) {
        MenuSwipe swipe;
        const Drag result = drag(swipe, c.offsets, c.on_carousel);
        EXPECT_EQ(result.tab_steps, c.tab_steps) << c.what;
        EXPECT_LE(result.switches, 1) << c.what;
        EXPECT_EQ(result.direction, c.direction) << c.what;
    }
}

TEST(MenuSwipe, AVerticalDragHandsOnItsOwnMovementInWholePixels) {
    MenuSwipe swipe;
    // The deciding event scrolls by its own movement; fractions are cut toward zero.
    const Drag down = drag(swipe, {{0, 10.5f}, {0, 20.7f}, {0, 23.2f}, {0, 20.1f}});
    EXPECT_EQ(down.direction, GestureDirection::vertical);
    EXPECT_EQ(down.scrolled, 10 + 2 - 3);  // 10.2 -> 10, 2.5 -> 2, -3.1 -> -3 (the 10.5 is undecided)

    MenuSwipe sideways;
    EXPECT_EQ(drag(sideways, {{-40, 5}, {-50, 9}}).scrolled, 0);
}

TEST(MenuSwipe, AReleaseEndsTheGestureAndTheNextPressStartsOver) {
    MenuSwipe swipe;
    EXPECT_EQ(drag(swipe, {{-61, 0}}).tab_steps, 1);
    // After the switch, further movement of the same press does nothing.
    EXPECT_EQ(swipe.move(START + Vec2{-300, 0}, {-239, 0}, [](Vec2) { return false; }).tab_step, 0);
    swipe.release();
    EXPECT_FALSE(swipe.swipe_active);
    EXPECT_EQ(swipe.gesture_direction, GestureDirection::none);
    // Motion with no press held is ignored.
    EXPECT_EQ(swipe.move(START + Vec2{-100, 0}, {-100, 0}, [](Vec2) { return false; }).tab_step, 0);
    // Lifting and swiping the other way works.
    EXPECT_EQ(drag(swipe, {{70, 0}}).tab_steps, -1);
    EXPECT_EQ(swipe.swipe_start, START);
}

TEST(MenuSwipe, TheCarouselIsAskedAboutWhereThePressBegan) {
    MenuSwipe swipe;
    swipe.press(START);
    std::vector<Vec2> asked;
    swipe.move(START + Vec2{-10, 0}, {-10, 0}, [&](Vec2 p) { asked.push_back(p); return false; });
    swipe.move(START + Vec2{-20, 0}, {-10, 0}, [&](Vec2 p) { asked.push_back(p); return false; });
    swipe.move(START + Vec2{-30, 0}, {-10, 0}, [&](Vec2 p) { asked.push_back(p); return false; });
    EXPECT_EQ(asked, std::vector<Vec2>{START});  // once, at the decision, about the start
}

}  // namespace
}  // namespace zf
