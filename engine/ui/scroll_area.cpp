/*
 * Shows a movable window onto children that may be larger than it, with two bars that are internal
 * children themselves. layout_children turns offsets into positions: it picks the bars, sets the
 * offset limits, places the content and last reports the outcome to the bars. A press passes
 * through two stages that share drag_: watch_pointer follows it until decide_drag takes it over or
 * lets it go, then gui_input scrolls with it until release. The wheel, the bars, drags and
 * ensure_visible change the offsets through the clamping setters.
 */
#include "engine/ui/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/gui.h"

namespace zf {

namespace {

constexpr float WHEEL_STEP = 80;  // layout pixels per wheel notch

// Content exactly as large as the view gets no bar in Auto mode. NeverShow and Disabled both end
// up false here.
bool shows_bar(ScrollMode mode, float content, float view) {
    return mode == ScrollMode::AlwaysShow || (mode == ScrollMode::Auto && content > view);
}

}  // namespace

ScrollArea::ScrollArea(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Stop);
    h_bar_ = add_child(std::make_unique<ScrollBar>(false, "HScrollBar"), true);
    v_bar_ = add_child(std::make_unique<ScrollBar>(true, "VScrollBar"), true);
    h_bar_->set_visible(false);
    v_bar_->set_visible(false);
    h_bar_->scrolled.connect(this, [this](float offset) { set_h_scroll(int(offset)); });
    v_bar_->scrolled.connect(this, [this](float offset) { set_v_scroll(int(offset)); });
}

void ScrollArea::set_h_mode(ScrollMode mode) {
    h_mode_ = mode;
    // minimum_size() depends on the mode: a disabled axis asks for the content's full minimum.
    update_minimum_size();
}

void ScrollArea::set_v_mode(ScrollMode mode) {
    v_mode_ = mode;
    update_minimum_size();
}

void ScrollArea::set_h_scroll(int offset) { scroll_x_ = std::clamp(offset, 0, max_x_); }

void ScrollArea::set_v_scroll(int offset) { scroll_y_ = std::clamp(offset, 0, max_y_); }

// Reads the bars' current visibility and size, so within layout_children it is right only after
// the bars have been shown, hidden and placed.
Rect ScrollArea::view_rect() const {
    const float w = size().x - (v_bar_->visible() ? v_bar_->size().x : 0);
    const float h = size().y - (h_bar_->visible() ? h_bar_->size().y : 0);
    return {0, 0, std::max(0.0f, w), std::max(0.0f, h)};
}

bool ScrollArea::child_clip_rect(Rect& out) const {
    // The whole area rather than view_rect(), because the bars are children too and lie outside
    // the view.
    out = {0, 0, size().x, size().y};
    return true;
}

Vec2 ScrollArea::minimum_size() const {
    const Vec2 content = largest_child_minimum();
    const float v_thick = v_bar_->combined_minimum_size().x, h_thick = h_bar_->combined_minimum_size().y;
    // A scrollable axis asks for nothing, since its content may be cut off; a disabled one must
    // fit the content whole.
    float w = h_mode_ == ScrollMode::Disabled ? content.x : 0;
    float h = v_mode_ == ScrollMode::Disabled ? content.y : 0;
    if (v_mode_ == ScrollMode::AlwaysShow || (v_mode_ == ScrollMode::Auto && v_bar_->visible())) w += v_thick;
    if (h_mode_ == ScrollMode::AlwaysShow || (h_mode_ == ScrollMode::Auto && h_bar_->visible())) h += h_thick;
    return {w, h};
}

// Bars are internal children made first; they must draw (and be picked) above the content.
void ScrollArea::keep_bars_on_top() {
    const int last = child_count(true) - 1;
    // Leaves the order alone when it is already right. The constructor makes both bars, so the
    // last two indexes exist.
    if (child(last, true) == v_bar_ && child(last - 1, true) == h_bar_) return;
    move_child(h_bar_, -1);
    move_child(v_bar_, -1);
}

void ScrollArea::layout_children() {
    keep_bars_on_top();
    const Vec2 content = largest_child_minimum();
    const float v_thick = v_bar_->combined_minimum_size().x, h_thick = h_bar_->combined_minimum_size().y;
    // Each bar takes room from the other axis's view, so decide twice.
    bool show_v = shows_bar(v_mode_, content.y, size().y);
    // Example with 10 px bars and a 200x200 area holding 250x195 content: no vertical bar at
    // first, but the horizontal one leaves 190 px of height, so the second check shows the
    // vertical bar too. The view becomes 190x190 and max_x_ 60. A third check is not needed,
    // because show_v turns on late only if show_h is already on.
    bool show_h = shows_bar(h_mode_, content.x, size().x - (show_v ? v_thick : 0));
    show_v = shows_bar(v_mode_, content.y, size().y - (show_h ? h_thick : 0));
    const Vec2 view{std::max(0.0f, size().x - (show_v ? v_thick : 0)),
                    std::max(0.0f, size().y - (show_h ? h_thick : 0))};
    const Vec2 content_size{h_mode_ == ScrollMode::Disabled ? view.x : std::max(content.x, view.x),
                            v_mode_ == ScrollMode::Disabled ? view.y : std::max(content.y, view.y)};
    max_x_ = int(std::max(0.0f, std::round(content_size.x - view.x)));
    max_y_ = int(std::max(0.0f, std::round(content_size.y - view.y)));
    // The limits may have shrunk with the content or grown view, so the old offsets are clamped
    // again before they are used for placing.
    set_h_scroll(scroll_x_);
    set_v_scroll(scroll_y_);

    v_bar_->set_visible(show_v);
    h_bar_->set_visible(show_h);
    if (show_v) v_bar_->place({view.x, 0, v_thick, view.y});
    if (show_h) h_bar_->place({0, view.y, view.x, h_thick});
    place_content(content_size);

    if (Control* target = follow_pending_.get()) {
        // Cleared first so that one focus change scrolls once and later layouts leave the player's
        // own scrolling alone.
        follow_pending_ = Handle<Control>();
        for (Control* child : managed_children()) child->layout_now();  // the target's rectangle is current
        ensure_visible(*target);
        // ensure_visible may have changed the offsets after the content was placed, so it is
        // placed again.
        place_content(content_size);
    }
    // Comes last so that the knobs show the final offsets, including a scroll made for the focused
    // control.
    v_bar_->set_extent(view.y, content_size.y, float(scroll_y_));
    h_bar_->set_extent(view.x, content_size.x, float(scroll_x_));
}

// An offset of 30 puts the content's left or top edge at -30, which brings what lies 30 px in to
// the view's edge.
void ScrollArea::place_content(Vec2 content_size) {
    for (Control* child : managed_children())
        fit_child_in_rect(*child, {-float(scroll_x_), -float(scroll_y_), content_size.x, content_size.y});
}

void ScrollArea::ensure_visible(const Control& control) {
    const Transform2D xf = global_transform();
    const Rect view = xf.apply(view_rect());
    const Rect target = control.global_rect();
    // A zero scale would divide by zero below, so it counts as 1.
    const float sx = xf.scale.x == 0 ? 1 : xf.scale.x, sy = xf.scale.y == 0 ? 1 : xf.scale.y;
    // Screen pixels past the view's edges, turned into the area's own pixels.
    const float below = target.y + target.h - (view.y + view.h), above = view.y - target.y;
    const float right = target.x + target.w - (view.x + view.w), left = view.x - target.x;
    // Rounded up so that no fraction of a pixel stays hidden: 25 screen pixels below the view at
    // scale 2 move the offset by 13.
    if (below > 0) set_v_scroll(scroll_y_ + int(std::ceil(below / sy)));
    if (above > 0) set_v_scroll(scroll_y_ - int(std::ceil(above / sy)));
    if (right > 0) set_h_scroll(scroll_x_ + int(std::ceil(right / sx)));
    if (left > 0) set_h_scroll(scroll_x_ - int(std::ceil(left / sx)));
}

// Only remembers the control; layout_children scrolls to it once its rectangle is up to date.
void ScrollArea::descendant_focused(Control& focused) {
    if (follow_focus_) follow_pending_ = Handle<Control>(&focused);
}

// --- Input -------------------------------------------------------------------------------

namespace {

bool held_by_primary(const InputEvent& event) { return event.is_touch || event.left_held(); }

}  // namespace

bool ScrollArea::on_bar(Vec2 local) const {
    return (v_bar_->visible() && v_bar_->rect().contains(local)) || (h_bar_->visible() && h_bar_->rect().contains(local));
}

void ScrollArea::watch_pointer(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerDown:
            if ((event.button != MOUSE_LEFT && !event.is_touch) || drag_.dragging) return;  // one drag at a time
            // Forgets an older undecided press even when the new one is not tracked, as on a bar
            // or when nothing can scroll.
            drag_ = Drag{};
            if ((scrolls_x() || scrolls_y()) && !on_bar(event.pos))
                drag_ = Drag{true, false, event.pointer_id, event.pos, scroll_x_, scroll_y_};
            break;
        case InputType::PointerMove:
            if (deciding_pointer(event.pointer_id) && held_by_primary(event)) decide_drag(event);
            break;
        case InputType::PointerUp:
            // The release of a press that became a drag is not handled here but in gui_input.
            if (deciding_pointer(event.pointer_id)) drag_ = Drag{};  // a tap: the control under it has it
            break;
        default: break;
    }
}

bool ScrollArea::deciding_pointer(int pointer_id) const {
    return drag_.tracking && !drag_.dragging && drag_.pointer_id == pointer_id;
}

void ScrollArea::decide_drag(const InputEvent& event) {
    const Vec2 moved = event.pos - drag_.start;
    const float across = std::abs(moved.x), down = std::abs(moved.y);
    if (std::max(across, down) <= GUI_DRAG_THRESHOLD) return;
    // Equal distances count as vertical. A move of 4 across and 30 down, once past the threshold,
    // needs scrolls_y(), whatever the horizontal axis could do.
    if (across > down ? !scrolls_x() : !scrolls_y()) {
        drag_ = Drag{};  // not this area's way: the press stays with its control
        return;
    }
    // Set before the takeover so that deciding_pointer() already answers false while
    // gui_take_pointer runs.
    drag_.dragging = true;
    gui_take_pointer(*this, drag_.pointer_id);
}

void ScrollArea::gui_input(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerMove:
            if (drag_.dragging && event.pointer_id == drag_.pointer_id && held_by_primary(event)) follow_drag(event);
            break;
        case InputType::PointerUp:
            if (!drag_.dragging || event.pointer_id != drag_.pointer_id) return;
            accept_event();
            drag_ = Drag{};
            break;
        case InputType::Wheel:
            if (wheel(event)) accept_event();
            break;
        default: break;
    }
}

// Works from the offsets saved at the press, not from the last move, so rounding does not add up.
// With a start offset of 100, moving the pointer up 30 px gives 130. Once taken over, a drag moves
// both axes that are not disabled.
void ScrollArea::follow_drag(const InputEvent& event) {
    const Vec2 moved = event.pos - drag_.start;
    if (h_mode_ != ScrollMode::Disabled) set_h_scroll(drag_.start_x - int(std::round(moved.x)));
    if (v_mode_ != ScrollMode::Disabled) set_v_scroll(drag_.start_y - int(std::round(moved.y)));
    accept_event();
}

// Returns whether an offset really changed, so at the end of the range the event is left
// unaccepted. One notch of delta.y = 1 lowers the offset by 80.
bool ScrollArea::wheel(const InputEvent& event) {
    const int step_y = int(std::round(event.delta.y * WHEEL_STEP));
    const int step_x = int(std::round(event.delta.x * WHEEL_STEP));
    const int before_x = scroll_x_, before_y = scroll_y_;
    if (scrolls_y()) set_v_scroll(scroll_y_ - step_y);
    else if (scrolls_x()) set_h_scroll(scroll_x_ - step_y);
    if (h_mode_ != ScrollMode::Disabled && step_x != 0) set_h_scroll(scroll_x_ + step_x);
    return scroll_x_ != before_x || scroll_y_ != before_y;
}

}  // namespace zf
