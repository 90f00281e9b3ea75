// The main menu's swipe rule: how a held press becomes a tab switch or a page scroll.
//
// A press is undecided until it moves more than DEAD_ZONE px along either axis from where it
// began; it is then horizontal when the sideways distance is more than DIRECTION_RATIO times
// the vertical one (and it did not begin on a shop carousel), vertical otherwise, until the
// release. A horizontal swipe ends as soon as it has gone more than swipe_threshold px
// sideways and switches at most one tab; a vertical one hands each movement on as scrolling.
// Distances are measured from the start of the press, never from the previous event.
#pragma once

#include <functional>

#include "engine/core/types.h"

namespace zf {

enum class GestureDirection {
    none,        // pressed, not decided yet (also with no press)
    horizontal,
    vertical,
    locked,      // the swipe went far enough: the tab was switched where there was one
};

// What one movement of the held pointer asks the menu to do.
struct SwipeStep {
    int tab_step = 0;  // +1 the next tab (finger moved left), -1 the previous one, 0 none
    int scroll_y = 0;  // whole pixels the finger moved down; the page's offset drops by it
};

class MenuSwipe {
public:
    static constexpr float DEAD_ZONE = 14.0f;
    static constexpr double DIRECTION_RATIO = 1.35;

    Vec2 swipe_start;
    bool swipe_active = false;
    GestureDirection gesture_direction = GestureDirection::none;
    float swipe_threshold = 60.0f;

    void press(Vec2 pos);
    void release();
    // The held pointer moved to pos, by delta since the previous event. starts_on_carousel is
    // asked about swipe_start once, when the direction is decided.
    SwipeStep move(Vec2 pos, Vec2 delta, const std::function<bool(Vec2)>& starts_on_carousel);
};

}  // namespace zf
