// Text field: one line of editable text.
//
// Typed text (UTF-8) goes in at the caret; Left, Right, Home, End, Backspace and Delete edit
// and move it, key repeats included. A maximum length (in characters, 0 for none) refuses
// whatever would go past it, typed or set by code. `text_changed` is sent after every edit by
// the player, never when code sets the text. The field takes the keyboard focus when pressed
// or asked to (grab_focus) and loses it to a press elsewhere; on touch devices the Gui asks
// for the on-screen keyboard meanwhile. An optional clear button at the right empties the
// field (an edit like any other).
//
// Theme: styles "normal" (always drawn) and "focus" (drawn over it, under the text, while
// focused), colours "font_color", "font_placeholder_color", "caret_color" and
// "clear_button_color", constant "caret_width", icon "clear" (a drawn cross when none), font
// "font" and size "font_size".
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/control.h"

namespace zf {

class TextField : public Control {
public:
    explicit TextField(std::string name = {});
    std::string_view theme_type() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    // Sends nothing; the caret goes to the end.
    void set_text(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void set_placeholder(std::string text);
    int max_length() const { return max_length_; }
    void set_max_length(int characters);
    HorizontalAlign h_align() const { return h_align_; }
    void set_h_align(HorizontalAlign align);
    bool clear_button() const { return clear_button_; }
    void set_clear_button(bool on);
    // Caret position in characters from the start.
    int caret() const { return caret_; }
    void set_caret(int position);

    bool focusable() const override { return true; }
    Signal<const std::string&> text_changed;

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;
    void gui_input(const InputEvent& event) override;
    void focus_changed() override;
    void resized() override { keep_caret_in_view(); }

private:
    std::string text_;
    std::string placeholder_;
    int max_length_ = 0;
    HorizontalAlign h_align_ = HorizontalAlign::Left;
    bool clear_button_ = false;
    int caret_ = 0;
    float scroll_x_ = 0;  // how far long text is shifted left to keep the caret in view
    bool pressing_clear_ = false;

    int length() const;
    Rect text_rect() const;
    Rect clear_rect() const;
    float text_width(std::string_view text) const;
    float caret_x() const;  // in text_rect coordinates, scroll included
    float text_origin_x(float width) const;
    int caret_at(float x) const;
    void keep_caret_in_view();

    bool edit_key(Key key);
    void insert(std::string_view typed);
    void edited();
};

}  // namespace zf
