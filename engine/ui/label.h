// Label: text in a box, with line breaks, alignment, word wrap or an ellipsis, an outline
// and a drop shadow.
//
// Theme: font "font", size "font_size", colours "font_color", "font_outline_color" and
// "font_shadow_color", constants "outline_size", "shadow_offset_x" and "shadow_offset_y"
// (the shadow shows when its colour has alpha). A label asks for its text's size; wrapped
// and ellipsis labels ask for no width, and a wrapped one for the height its text takes at
// the width it was given. Labels are invisible to the pointer by default.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/control.h"

namespace zf {

class Label : public Control {
public:
    explicit Label(std::string text = {}, std::string name = {});
    std::string_view theme_type() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    HorizontalAlign h_align() const { return h_align_; }
    void set_h_align(HorizontalAlign align);
    VerticalAlign v_align() const { return v_align_; }
    void set_v_align(VerticalAlign align);
    TextWrap wrap() const { return wrap_; }
    void set_wrap(TextWrap wrap);
    bool ellipsis() const { return ellipsis_; }
    void set_ellipsis(bool on);
    // Text too wide for the label is drawn smaller instead of widening it; the label then
    // asks for no width.
    bool shrink_to_fit() const { return shrink_to_fit_; }
    void set_shrink_to_fit(bool on);

    // The laid-out text at the label's current width.
    const TextLayout& text_layout() const;
    // The colours, outline and shadow the text is drawn with.
    TextStyle text_style() const;

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;
    void resized() override;

private:
    std::string text_;
    HorizontalAlign h_align_ = HorizontalAlign::Left;
    VerticalAlign v_align_ = VerticalAlign::Top;
    TextWrap wrap_ = TextWrap::Off;
    bool ellipsis_ = false;
    bool shrink_to_fit_ = false;

    // The last layout and what it was made from.
    mutable TextLayout layout_;
    mutable const Font* layout_font_ = nullptr;
    mutable float layout_width_ = -1;
    mutable bool layout_valid_ = false;
    mutable float reported_height_ = 0;  // the height minimum_size() last asked for

    TextLayoutOptions options() const;
    bool width_matters() const { return wrap_ != TextWrap::Off || ellipsis_ || shrink_to_fit_; }
};

}  // namespace zf
