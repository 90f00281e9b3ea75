/*
 * Measures and places children along one axis, with along() and across() choosing the coordinate
 * so that rows and columns share the same code. minimum_size() adds up the children's lengths and
 * takes the largest thickness; layout_children() reads the same minimums, lets share_space() turn
 * them into lengths and walks the cells from start to end. Both count one separation fewer than
 * there are children and must keep agreeing on that.
 */
#include "engine/ui/box_container.h"

#include <algorithm>

namespace zf {

namespace {

// The axis a box runs along and the one across it.
float along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
float across(Vec2 v, bool vertical) { return vertical ? v.x : v.y; }

}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name) : Container(std::move(name)), vertical_(vertical) {}

Vec2 BoxContainer::minimum_size() const {
    const auto kids = managed_children();
    float length = 0, thickness = 0;
    for (Control* child : kids) {
        const Vec2 m = child->combined_minimum_size();
        length += along(m, vertical_);
        thickness = std::max(thickness, across(m, vertical_));
    }
    if (!kids.empty()) length += theme_constant("separation") * float(kids.size() - 1);
    // A negative separation can outweigh the children: two of length 10 at -30 give -10, which
    // becomes 0.
    length = std::max(length, 0.0f);
    return vertical_ ? Vec2{thickness, length} : Vec2{length, thickness};
}

void BoxContainer::layout_children() {
    const auto kids = managed_children();
    if (kids.empty()) return;
    const float separation = theme_constant("separation");
    // What is left for the children themselves: three in a box 100 long with separation 5 share
    // 90. A negative separation makes this larger than the box.
    const float room = along(size(), vertical_) - separation * float(kids.size() - 1);

    std::vector<SpaceSlot> slots;
    bool any_expands = false;
    float used = 0;
    for (Control* child : kids) {
        const uint32_t flags = vertical_ ? child->v_size_flags() : child->h_size_flags();
        SpaceSlot slot{along(child->combined_minimum_size(), vertical_), (flags & SIZE_EXPAND) != 0,
                       child->stretch_ratio()};
        any_expands = any_expands || slot.expand;
        used += slot.minimum;
        slots.push_back(slot);
    }
    const std::vector<float> lengths = share_space(slots, room);

    float pos = 0;
    if (!any_expands) {
        // With room 90 and three minimums of 20, 30 is free, so Center starts at 15 and End at 30.
        // Children that do not fit give 0 and start at the edge.
        const float free_room = std::max(0.0f, room - used);
        if (alignment_ == BoxAlignment::Center) pos = free_room * 0.5f;
        else if (alignment_ == BoxAlignment::End) pos = free_room;
    }
    const float thickness = across(size(), vertical_);
    for (size_t i = 0; i < kids.size(); ++i) {
        const Rect cell = vertical_ ? Rect{0, pos, thickness, lengths[i]} : Rect{pos, 0, lengths[i], thickness};
        fit_child_in_rect(*kids[i], cell);
        pos += lengths[i] + separation;
    }
}

}  // namespace zf
