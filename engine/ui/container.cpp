/*
 * Works out how much room a container needs and where its children go. Minimum sizes flow up:
 * minimum_size() reads the children's combined minimums and adds the margins, if the container has
 * them. Rectangles flow down: layout_children() starts from the container's current size and hands
 * each managed child a rectangle through place(). share_space() only computes lengths along one
 * axis and touches no control.
 */
#include "engine/ui/container.h"

#include <algorithm>
#include <cmath>

namespace zf {

Container::Container(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

// Hidden children are left out, so they add nothing to the minimum size and layout leaves their
// old rectangle alone.
std::vector<Control*> Container::managed_children() const {
    std::vector<Control*> out;
    for (Node* node : children(false))
        if (auto* child = as_control(node); child && child->visible()) out.push_back(child);
    return out;
}

// In a cell smaller than the child's minimum, place() enlarges the child again, so it sticks out
// to the right or bottom. With a cell 100 wide and a minimum of 31, SIZE_SHRINK_CENTER moves the
// child in by floor(69 * 0.5) = 34.
void Container::fit_child_in_rect(Control& child, Rect cell) {
    const Vec2 least = child.combined_minimum_size();
    Rect r = cell;
    const uint32_t h = child.h_size_flags(), v = child.v_size_flags();
    if (!(h & SIZE_FILL)) {
        r.w = std::min(least.x, cell.w);
        if (h & SIZE_SHRINK_CENTER) r.x += std::floor((cell.w - r.w) * 0.5f);
        else if (h & SIZE_SHRINK_END) r.x += cell.w - r.w;
    }
    if (!(v & SIZE_FILL)) {
        r.h = std::min(least.y, cell.h);
        if (v & SIZE_SHRINK_CENTER) r.y += std::floor((cell.h - r.h) * 0.5f);
        else if (v & SIZE_SHRINK_END) r.y += cell.h - r.h;
    }
    // Whole-pixel edges keep text and borders sharp.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    // Edges are rounded, not the size, so neighbouring cells that share an edge still meet. From x
    // 10.4 and width 20.3 the edges become 10 and 31, a width of 21.
    child.place({x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0});
}

Vec2 Container::largest_child_minimum() const {
    Vec2 out{0, 0};
    for (Control* child : managed_children()) {
        const Vec2 m = child->combined_minimum_size();
        out = {std::max(out.x, m.x), std::max(out.y, m.y)};
    }
    return out;
}

std::vector<float> share_space(const std::vector<SpaceSlot>& slots, float available) {
    std::vector<float> sizes(slots.size());
    std::vector<bool> fixed(slots.size(), false);
    float room = available;  // what the expanding slots share
    float ratio_total = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        sizes[i] = slots[i].minimum;
        if (slots[i].expand) ratio_total += slots[i].ratio;
        else room -= slots[i].minimum;
    }
    // A slot whose share is below its minimum keeps the minimum and leaves the sharing;
    // the others share again.
    for (bool refit = true; refit && ratio_total > 0;) {
        refit = false;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].expand || fixed[i]) continue;
            if (room * slots[i].ratio / ratio_total < slots[i].minimum) {
                fixed[i] = true;
                ratio_total -= slots[i].ratio;
                room -= slots[i].minimum;
                refit = true;
                // Taking a slot out changes the share of slots already checked, so the scan starts
                // over. With 300 of room, equal ratios and minimums 60, 200 and 0, the second slot
                // drops out first, the share falls from 100 to 50, the first drops out too, and
                // the third gets 40.
                break;
            }
        }
    }
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].expand && !fixed[i] && ratio_total > 0) sizes[i] = room * slots[i].ratio / ratio_total;
    return sizes;
}

// --- MarginContainer ---------------------------------------------------------------------

BoxSides MarginContainer::margins() const {
    return {theme_constant("margin_left"), theme_constant("margin_top"), theme_constant("margin_right"),
            theme_constant("margin_bottom")};
}

Vec2 MarginContainer::minimum_size() const {
    const BoxSides m = margins();
    const Vec2 inner = largest_child_minimum();
    return {inner.x + m.left + m.right, inner.y + m.top + m.bottom};
}

void MarginContainer::layout_children() {
    const BoxSides m = margins();
    // Margins wider than the container leave an empty area, not a negative one.
    const Rect inner{m.left, m.top, std::max(0.0f, size().x - m.left - m.right),
                     std::max(0.0f, size().y - m.top - m.bottom)};
    for (Control* child : managed_children()) fit_child_in_rect(*child, inner);
}

// --- CenterContainer ---------------------------------------------------------------------

Vec2 CenterContainer::minimum_size() const { return largest_child_minimum(); }

void CenterContainer::layout_children() {
    for (Control* child : managed_children()) {
        const Vec2 m = child->combined_minimum_size();
        // Size flags play no part here. A child larger than the container gets a negative offset
        // and sticks out on both sides.
        child->place({std::floor((size().x - m.x) * 0.5f), std::floor((size().y - m.y) * 0.5f), m.x, m.y});
    }
}

// --- PanelContainer ----------------------------------------------------------------------

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
    // The Container constructor has already set Pass, so this has to come after it.
    set_mouse_filter(MouseFilter::Stop);
}

void PanelContainer::draw(DrawList& list) {
    if (const StyleBox* style = theme_style("panel")) style->draw(list, {0, 0, size().x, size().y});
}

int PanelContainer::opaque_rects(Rect* out) const {
    const StyleBox* style = theme_style("panel");
    return style ? style->opaque_rects({0, 0, size().x, size().y}, out) : 0;
}

Vec2 PanelContainer::minimum_size() const {
    const StyleBox* style = theme_style("panel");
    const Vec2 margins = style ? style->minimum_size() : Vec2{0, 0};
    const Vec2 inner = largest_child_minimum();
    return {inner.x + margins.x, inner.y + margins.y};
}

void PanelContainer::layout_children() {
    const Rect inner = style_content_rect(theme_style("panel"), {0, 0, size().x, size().y});
    for (Control* child : managed_children()) fit_child_in_rect(*child, inner);
}

}  // namespace zf
