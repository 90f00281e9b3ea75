// The swipe rule's steps: decide the direction, then switch or scroll.
#include "menu/menu_swipe.h"

#include <cmath>

namespace zf {

void MenuSwipe::press(Vec2 pos) {
    swipe_start = pos;
    swipe_active = true;
    gesture_direction = GestureDirection::none;
}

// Also clears a locked gesture, so the next press starts undecided.
void MenuSwipe::release() {
    swipe_active = false;
    gesture_direction = GestureDirection::none;
}

SwipeStep MenuSwipe::move(Vec2 pos, Vec2 delta, const std::function<bool(Vec2)>& starts_on_carousel) {
    SwipeStep step;
    // Covers movement with no press and the rest of a swipe that has already switched its tab.
    if (!swipe_active) return step;
    const float dx = pos.x - swipe_start.x, dy = pos.y - swipe_start.y;
    if (gesture_direction == GestureDirection::none) {
        if (std::abs(dx) <= DEAD_ZONE && std::abs(dy) <= DEAD_ZONE) return step;
        // For dy = 20 the limit is 27: dx = 30 is sideways, dx = 26 is not.
        const bool sideways = std::abs(double{dx}) > DIRECTION_RATIO * std::abs(double{dy});
        // The carousel is asked only about sideways movement; a sideways press that began on one
        // counts as vertical.
        gesture_direction = sideways && !starts_on_carousel(swipe_start) ? GestureDirection::horizontal
                                                                          : GestureDirection::vertical;
    }
    // The event that decides the direction already switches or scrolls.
    if (gesture_direction == GestureDirection::horizontal) {
        if (std::abs(dx) > swipe_threshold) {
            swipe_active = false;
            gesture_direction = GestureDirection::locked;
            step.tab_step = dx < 0 ? 1 : -1;
        }
    } else if (gesture_direction == GestureDirection::vertical) {
        // Truncates towards zero, so 2.7 gives 2 and -2.7 gives -2.
        step.scroll_y = static_cast<int>(std::trunc(delta.y));
    }
    return step;
}

}  // namespace zf
