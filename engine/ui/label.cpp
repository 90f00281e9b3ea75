/*
 * Keeps one cached text layout, from which the label's minimum size, its drawing and its requests
 * for another layout pass all come. Setters only mark the cache stale; text_layout() rebuilds it
 * when next asked. minimum_size() notes the height it reported, and resized() compares against
 * that note.
 */
#include "engine/ui/label.h"

namespace zf {

Label::Label(std::string text, std::string name) : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void Label::set_text(std::string text) {
    // Setting the same text again keeps the cached layout and announces no change.
    if (text == text_) return;
    text_ = std::move(text);
    layout_valid_ = false;
    changed();
}

void Label::set_h_align(HorizontalAlign align) {
    h_align_ = align;
    layout_valid_ = false;
    // Alignment asks only for a redraw; the setters for wrap, ellipsis and shrinking call
    // changed() instead.
    queue_redraw();
}

void Label::set_v_align(VerticalAlign align) {
    v_align_ = align;
    layout_valid_ = false;
    queue_redraw();
}

void Label::set_wrap(TextWrap wrap) {
    wrap_ = wrap;
    layout_valid_ = false;
    changed();
}

void Label::set_ellipsis(bool on) {
    ellipsis_ = on;
    layout_valid_ = false;
    changed();
}

void Label::set_shrink_to_fit(bool on) {
    shrink_to_fit_ = on;
    layout_valid_ = false;
    changed();
}

TextLayoutOptions Label::options() const {
    TextLayoutOptions o;
    o.size = theme_font_size();
    o.h_align = h_align_;
    o.v_align = v_align_;
    o.wrap = wrap_;
    o.ellipsis = ellipsis_;
    o.shrink = shrink_to_fit_;
    return o;
}

const TextLayout& Label::text_layout() const {
    const Font& font = theme_font();
    const TextLayoutOptions o = options();
    // When width plays no part it counts as 0, so an unwrapped label resized from 200 to 300 keeps
    // its layout.
    const float width = width_matters() ? size().x : 0;
    const bool same =
        layout_valid_ && layout_font_ == &font && layout_width_ == width && layout_.options.size == o.size;
    if (!same) {
        layout_ = layout_text(font, text_, width, o);
        layout_font_ = &font;
        layout_width_ = width;
        layout_valid_ = true;
    }
    return layout_;
}

TextStyle Label::text_style() const {
    TextStyle style;
    style.color = theme_color("font_color");
    style.outline_color = theme_color("font_outline_color");
    style.outline_size = int(theme_constant("outline_size"));
    style.shadow_color = theme_color("font_shadow_color");
    style.shadow_offset = {theme_constant("shadow_offset_x"), theme_constant("shadow_offset_y")};
    return style;
}

Vec2 Label::minimum_size() const {
    const Vec2 least = text_layout().minimum_size;
    // Has to be recorded here, or resized() would compare with an outdated height.
    reported_height_ = least.y;
    return least;
}

void Label::resized() {
    if (wrap_ == TextWrap::Off) return;
    // A wrapped label's height follows its width: ask for another layout pass when the
    // text now takes a different height.
    if (text_layout().minimum_size.y != reported_height_) update_minimum_size();
}

void Label::draw(DrawList& list) {
    draw_text_layout(list, theme_font(), text_layout(), {0, 0, size().x, size().y}, text_style());
}

}  // namespace zf
