// Scroll bar: a track with a knob, the part of a scroll area that shows and moves its offset.
//
// Theme: style "scroll" for the track, "grabber" for the knob, "grabber_highlight" while the
// mouse is over the bar and "grabber_pressed" while the knob is dragged (a style's expand
// margins grow or shrink the drawn knob); constant "thickness" is the bar's width. Dragging
// the knob, or pressing the track (which first brings the knob there), sends `scrolled` with
// the new offset; the scroll area owning the bar applies it.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace zf {

class ScrollBar : public Control {
public:
    ScrollBar(bool vertical, std::string name = {});
    std::string_view theme_type() const override { return "ScrollBar"; }
    bool vertical() const { return vertical_; }

    // The visible length, the whole length and the offset of what the bar scrolls.
    void set_extent(float page, float total, float offset);
    float offset() const { return offset_; }
    // The knob in local coordinates.
    Rect knob_rect() const;

    Signal<float> scrolled;

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;
    void gui_input(const InputEvent& event) override;
    void hover_changed() override { queue_redraw(); }

private:
    bool vertical_;
    float page_ = 0, total_ = 0, offset_ = 0;
    bool dragging_ = false;
    float grab_ = 0;  // where along the knob the drag holds it

    float track_length() const;
    float knob_length() const;
    void drag_to(float along_track);
};

}  // namespace zf
