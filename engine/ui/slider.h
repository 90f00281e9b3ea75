// Horizontal slider: a value between a minimum and a maximum, moved by dragging the knob with
// the mouse or a finger (a press anywhere on the slider brings the knob there). With a step
// above 0 the value snaps to minimum + k * step. `value_changed` is sent when the player
// moves the value; set_value from code sends nothing.
//
// Inside a scroll area a press waits until the area has decided (gui_pointer_undecided): a
// drag that becomes a scroll leaves the value as it was, a sideways one moves the knob from
// then on, and a tap brings the knob to where it pressed when it is lifted.
//
// Theme: style "slider" for the track (drawn as high as its content margins ask, centred
// vertically; expand margins make it thicker), "grabber_area" for the part left of the knob
// and "grabber_area_highlight" for it while the slider is hovered or dragged; icons "grabber"
// and "grabber_highlight" for the knob (a disc of "grabber_radius" in "grabber_color" /
// "grabber_highlight_color" when there is no image).
#pragma once

#include "engine/ui/control.h"

namespace zf {

class HSlider : public Control {
public:
    explicit HSlider(std::string name = {});
    std::string_view theme_type() const override { return "Slider"; }

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    double value() const { return value_; }
    void set_range(double min_value, double max_value);
    void set_step(double step);
    // Snapped and clamped; sends nothing.
    void set_value(double value);

    Signal<double> value_changed;

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;
    void gui_input(const InputEvent& event) override;
    void pointer_cancelled() override;
    void hover_changed() override { queue_redraw(); }

private:
    double min_ = 0, max_ = 100, step_ = 1, value_ = 0;
    bool dragging_ = false;
    bool waiting_ = false;  // pressed inside a scroll area that has not decided yet
    int pointer_id_ = -1;
    float press_x_ = 0;

    double snapped(double value) const;
    Vec2 knob_size() const;
    // The span the knob's centre travels along.
    float travel_start() const;
    float travel_length() const;
    void drag_to(float x);
};

}  // namespace zf
