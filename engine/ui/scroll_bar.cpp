/*
 * Maps a scroll offset to a knob on a track and pointer positions back to offsets. The owner
 * supplies page, total and offset through set_extent; gui_input starts and ends a drag, and
 * drag_to turns the pointer's place into an offset and emits it. The bar does not change offset_
 * itself while dragged: the knob moves when the owner calls set_extent again.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

float along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }

}  // namespace

ScrollBar::ScrollBar(bool vertical, std::string name) : Control(std::move(name)), vertical_(vertical) {}

Vec2 ScrollBar::minimum_size() const {
    const float thickness = theme_constant("thickness");
    return vertical_ ? Vec2{thickness, thickness * 2} : Vec2{thickness * 2, thickness};
}

void ScrollBar::set_extent(float page, float total, float offset) {
    if (page == page_ && total == total_ && offset == offset_) return;
    page_ = page;
    total_ = total;
    offset_ = offset;
    queue_redraw();
}

float ScrollBar::track_length() const { return along(size(), vertical_); }

// The knob takes the same share of the track as the page does of the whole: track 100, page 50 and
// total 200 give 25. Long content would make it too small to grab, so it keeps twice the
// thickness, or the whole track if that is shorter.
float ScrollBar::knob_length() const {
    const float track = track_length();
    if (total_ <= 0 || page_ >= total_) return track;
    const float least = std::min(track, theme_constant("thickness") * 2);
    return std::max(least, track * page_ / total_);
}

Rect ScrollBar::knob_rect() const {
    const float knob = knob_length();
    const float range = total_ - page_;
    // The offset runs over total - page while the knob runs over the track it leaves free: in the
    // example above, offset 75 of 150 puts it at 37.5 of 75.
    const float at = range > 0 ? (offset_ / range) * (track_length() - knob) : 0;
    return vertical_ ? Rect{0, at, size().x, knob} : Rect{at, 0, knob, size().y};
}

// The inverse of knob_rect(), rounded to a whole offset. It emits nothing when the knob fills the
// track or there is nothing to scroll, which also avoids dividing by zero.
void ScrollBar::drag_to(float along_track) {
    const float room = track_length() - knob_length();
    const float range = total_ - page_;
    if (room <= 0 || range <= 0) return;
    const float knob_start = std::clamp(along_track - grab_, 0.0f, room);
    scrolled.emit(std::round(knob_start / room * range));
}

void ScrollBar::gui_input(const InputEvent& event) {
    const float at = along(event.pos, vertical_);
    switch (event.type) {
        case InputType::PointerDown: {
            if (event.button != MOUSE_LEFT && !event.is_touch) return;
            const Rect knob = knob_rect();
            const float knob_start = along(knob.pos(), vertical_), length = knob_length();
            const bool on_knob = at >= knob_start && at < knob_start + length;
            // A press on the track holds the knob by its middle, so the knob centres on the
            // pointer; a press on the knob keeps its grip and does not move it.
            grab_ = on_knob ? at - knob_start : length * 0.5f;
            dragging_ = true;
            if (!on_knob) drag_to(at);
            queue_redraw();
            accept_event();
            break;
        }
        case InputType::PointerMove:
            if (dragging_) {
                drag_to(at);
                accept_event();
            }
            break;
        case InputType::PointerUp:
            if (dragging_) {
                dragging_ = false;
                queue_redraw();
                accept_event();
            }
            break;
        default: break;
    }
}

void ScrollBar::draw(DrawList& list) {
    if (const StyleBox* track = theme_style("scroll")) track->draw(list, {0, 0, size().x, size().y});
    const char* knob_style = dragging_ ? "grabber_pressed" : is_hovered() ? "grabber_highlight" : "grabber";
    if (const StyleBox* knob = theme_style(knob_style)) knob->draw(list, knob_rect());
}

}  // namespace zf
