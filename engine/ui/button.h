// Button: a box that sends `pressed` when a press on it is released over it.
//
// Looks per state: styles "normal", "hover", "pressed" and "disabled" (one style object may
// serve several), text colours "font_color", "font_hover_color", "font_pressed_color" and
// "font_disabled_color", plus "font_outline_color" / "outline_size" and "font_shadow_color"
// with "shadow_offset_x" / "shadow_offset_y". A "focus" style may be set like the others but
// never shows: buttons take no keyboard focus. The text and an optional icon (at most
// "icon_max_width" wide when that constant is above 0; "h_separation" apart from the text, or
// centred) sit in the content rectangle of the CURRENT state's style, and so do child
// controls placed by anchors: a pressed style with a deeper top margin moves them down.
//
// A disabled button shows the disabled look and sends nothing. Flat buttons draw no style
// but keep its margins. The press follows the pointer: dragging off the button shows it
// released, dragging back shows it pressed, and only a release over it sends `pressed`.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/control.h"

namespace zf {

enum class ButtonState { Normal, Hover, Pressed, Disabled };
enum class IconPlacement { BesideText, Centered };

class Button : public Control {
public:
    explicit Button(std::string text = {}, std::string name = {});
    std::string_view theme_type() const override { return "Button"; }

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    TextureId icon() const { return icon_; }
    void set_icon(TextureId icon);
    IconPlacement icon_placement() const { return icon_placement_; }
    void set_icon_placement(IconPlacement placement);
    HorizontalAlign h_align() const { return h_align_; }
    void set_h_align(HorizontalAlign align);
    bool flat() const { return flat_; }
    void set_flat(bool flat);
    bool disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    // A caption too wide for the button is drawn smaller instead of widening it; the button
    // then asks for no room for its text beyond its height.
    bool shrink_to_fit() const { return shrink_to_fit_; }
    void set_shrink_to_fit(bool on);

    ButtonState state() const;
    // The style of the current state (nullptr when the theme has none).
    const StyleBox* current_style() const;

    Signal<> pressed;

    Rect child_area() const override;
    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;
    void gui_input(const InputEvent& event) override;
    void pointer_cancelled() override;
    void hover_changed() override;
    // Room kept free at the right of the content (a drop-down's arrow).
    virtual float reserved_right() const { return 0; }
    // Text and icon side by side, as they ask for room.
    Vec2 content_size() const;
    // The room a text asks for in this button's font.
    Vec2 text_size(std::string_view text) const;

private:
    std::string text_;
    TextureId icon_ = 0;
    IconPlacement icon_placement_ = IconPlacement::BesideText;
    HorizontalAlign h_align_ = HorizontalAlign::Center;
    bool flat_ = false;
    bool disabled_ = false;
    bool shrink_to_fit_ = false;
    bool pressing_ = false;        // a press on the button is held
    bool pointer_inside_ = false;  // ... and the pointer is over the button

    Vec2 icon_size() const;
    // The caption laid out for a room of the given width.
    TextLayout caption_layout(std::string_view text, float room) const;
    Vec2 style_minimum(ButtonState state) const;
    void set_press(bool pressing, bool inside);
    void refresh_state(ButtonState before);
    void draw_icon(DrawList& list, Vec2 at, Vec2 size) const;
};

}  // namespace zf
