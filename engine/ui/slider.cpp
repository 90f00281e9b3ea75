/*
 * Turns a horizontal pointer position into a snapped value and draws the knob where that value
 * lies. Code changes go through set_value, player changes through drag_to, which alone emits
 * value_changed; both use snapped(). A press is either dragging_ at once or waiting_ while a
 * scroll area may still claim it, and drawing and dragging share one travel span.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/gui.h"

namespace zf {

HSlider::HSlider(std::string name) : Control(std::move(name)) {}

void HSlider::set_range(double min_value, double max_value) {
    min_ = min_value;
    max_ = std::max(min_value, max_value);
    // Snaps the current value again, as the steps are counted from the minimum.
    set_value(value_);
}

void HSlider::set_step(double step) {
    step_ = std::max(0.0, step);
    set_value(value_);
}

double HSlider::snapped(double value) const {
    value = std::clamp(value, min_, max_);
    if (step_ <= 0) return value;
    // With range 0..10 and step 4, the value 10 rounds to 3 steps, 12, which the last clamp brings
    // back to 10. With step 3 it rounds to 9, so the maximum itself may be out of reach.
    const double snapped = min_ + std::round((value - min_) / step_) * step_;
    return std::clamp(snapped, min_, max_);
}

void HSlider::set_value(double value) {
    value_ = snapped(value);
    queue_redraw();
}

// Measures the plain icon even while the highlighted one is shown, so hovering does not shift the
// knob's travel.
Vec2 HSlider::knob_size() const {
    const TextureId icon = theme_icon("grabber");
    if (icon) {
        const TextureInfo info = texture_info(icon);
        return {float(info.width), float(info.height)};
    }
    const float r = theme_constant("grabber_radius");
    return {r * 2, r * 2};
}

// The centre stays half a knob from either end so that the knob does not stick out: width 200 and
// knob 20 give a span from 10 to 190.
float HSlider::travel_start() const { return knob_size().x * 0.5f; }

float HSlider::travel_length() const { return std::max(0.0f, size().x - knob_size().x); }

Vec2 HSlider::minimum_size() const {
    const Vec2 knob = knob_size();
    const StyleBox* track = theme_style("slider");
    const float track_h = track ? track->minimum_size().y : 0;
    return {knob.x, std::max(knob.y, track_h)};
}

void HSlider::drag_to(float x) {
    const float length = travel_length();
    // In that example x = 55 gives 45 / 180 = 0.25. A slider no wider than its knob has no travel
    // and yields the minimum.
    const double ratio = length > 0 ? std::clamp((x - travel_start()) / length, 0.0f, 1.0f) : 0.0;
    const double next = snapped(min_ + ratio * (max_ - min_));
    // Moves within one step send no signal.
    if (next == value_) return;
    value_ = next;
    queue_redraw();
    value_changed.emit(value_);
}

void HSlider::gui_input(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerDown:
            if (event.button != MOUSE_LEFT && !event.is_touch) return;
            pointer_id_ = event.pointer_id;
            press_x_ = event.pos.x;
            waiting_ = gui_pointer_undecided(*this, pointer_id_);
            dragging_ = !waiting_;
            if (dragging_) drag_to(event.pos.x);
            queue_redraw();
            break;
        case InputType::PointerMove:
            // A scroll area that takes the press calls pointer_cancelled, which clears waiting_,
            // so a press still waiting here was left to the slider.
            if (waiting_ && !gui_pointer_undecided(*this, pointer_id_)) {
                waiting_ = false;  // the press went sideways: the slider's from here on
                dragging_ = true;
            }
            if (dragging_) drag_to(event.pos.x);
            break;
        case InputType::PointerUp:
            // Uses the place of the press, not of the release, which may have drifted within the
            // dead zone.
            if (waiting_) drag_to(press_x_);  // a tap
            waiting_ = dragging_ = false;
            queue_redraw();
            break;
        default: break;
    }
}

void HSlider::pointer_cancelled() {
    // value_ needs no restoring after a wait, because drag_to has not run yet.
    waiting_ = dragging_ = false;
    queue_redraw();
}

void HSlider::draw(DrawList& list) {
    const float ratio = max_ > min_ ? float((value_ - min_) / (max_ - min_)) : 0;
    const float knob_x = travel_start() + ratio * travel_length();
    const StyleBox* track = theme_style("slider");
    const float track_h = track ? track->minimum_size().y : 0;
    const float track_y = std::round((size().y - track_h) * 0.5f);
    if (track) track->draw(list, {0, track_y, size().x, track_h});

    // Waiting counts as lit so that a press shows at once, before the scroll area decides.
    const bool lit = dragging_ || waiting_ || is_hovered();
    if (const StyleBox* fill = theme_style(lit ? "grabber_area_highlight" : "grabber_area"); fill && knob_x > 0)
        fill->draw(list, {0, track_y, knob_x, track_h});

    const Vec2 knob = knob_size();
    const Vec2 centre{std::round(knob_x), std::round(size().y * 0.5f)};
    TextureId icon = theme_icon(lit ? "grabber_highlight" : "grabber");
    if (!icon) icon = theme_icon("grabber");
    if (icon) {
        const Rect at{centre.x - knob.x * 0.5f, centre.y - knob.y * 0.5f, knob.x, knob.y};
        list.add_textured_rect(icon, at, {0, 0, 1, 1}, Color{1, 1, 1, 1});
    } else {
        list.add_disc(centre, knob.x * 0.5f, theme_color(lit ? "grabber_highlight_color" : "grabber_color"));
    }
}

}  // namespace zf
