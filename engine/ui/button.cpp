/*
 * Turns pointer events into a press, derives the look from it and draws style, icon and caption.
 * The state is never stored: state() computes it from the disabled and press flags and the hover,
 * so code that changes a flag takes the old state first and passes it to refresh_state(), which
 * redraws and remeasures as needed. Measuring and drawing both go through icon_size() and
 * caption_layout(), which keeps the room asked for in step with what is painted.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace zf {

namespace {

const char* style_name(ButtonState state) {
    switch (state) {
        case ButtonState::Hover: return "hover";
        case ButtonState::Pressed: return "pressed";
        case ButtonState::Disabled: return "disabled";
        case ButtonState::Normal: break;
    }
    return "normal";
}

const char* font_color_name(ButtonState state) {
    switch (state) {
        case ButtonState::Hover: return "font_hover_color";
        case ButtonState::Pressed: return "font_pressed_color";
        case ButtonState::Disabled: return "font_disabled_color";
        case ButtonState::Normal: break;
    }
    return "font_color";
}

// Touches count whatever their button field says.
bool is_primary_press(const InputEvent& e) { return e.button == MOUSE_LEFT || e.is_touch; }

}  // namespace

Button::Button(std::string text, std::string name) : Control(std::move(name)), text_(std::move(text)) {}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Button::set_icon(TextureId icon) {
    icon_ = icon;
    changed();
}

void Button::set_icon_placement(IconPlacement placement) {
    icon_placement_ = placement;
    changed();
}

void Button::set_h_align(HorizontalAlign align) {
    h_align_ = align;
    queue_redraw();
}

void Button::set_flat(bool flat) {
    flat_ = flat;
    // A redraw is enough: minimum_size() does not look at flat_, so the margins stay the same.
    queue_redraw();
}

void Button::set_shrink_to_fit(bool on) {
    shrink_to_fit_ = on;
    changed();
}

void Button::set_disabled(bool disabled) {
    if (disabled == disabled_) return;
    // Must be read before the flags change, or refresh_state() would compare the new state with
    // itself.
    const ButtonState before = state();
    disabled_ = disabled;
    // Drops a press in progress, so a release that arrives after the button is enabled again sends
    // nothing.
    pressing_ = false;
    refresh_state(before);
}

// The order is the priority: disabled beats pressed, and pressed beats hover. A press dragged off
// the button falls through to the last two cases.
ButtonState Button::state() const {
    if (disabled_) return ButtonState::Disabled;
    if (pressing_ && pointer_inside_) return ButtonState::Pressed;
    if (is_hovered()) return ButtonState::Hover;
    return ButtonState::Normal;
}

const StyleBox* Button::current_style() const { return theme_style(style_name(state())); }

// --- Sizes -------------------------------------------------------------------------------

Vec2 Button::icon_size() const {
    if (!icon_) return {0, 0};
    const TextureInfo info = texture_info(icon_);
    Vec2 s{float(info.width), float(info.height)};
    const float max_width = theme_constant("icon_max_width");
    // Keeps the proportions and a whole height: 50 x 33 with a limit of 24 becomes 24 x 16,
    // rounded from 15.84. An unknown texture reports width 0, fails the test and is never divided
    // by.
    if (max_width > 0 && s.x > max_width) s = {max_width, std::round(s.y * max_width / s.x)};
    return s;
}

// Horizontal alignment stays at its default because draw() places the caption itself. Without
// shrinking, the given room is ignored and the text keeps its full size.
TextLayout Button::caption_layout(std::string_view text, float room) const {
    TextLayoutOptions o;
    o.size = theme_font_size();
    o.v_align = VerticalAlign::Center;
    o.shrink = shrink_to_fit_;
    return layout_text(theme_font(), text, shrink_to_fit_ ? room : 0, o);
}

Vec2 Button::text_size(std::string_view text) const {
    if (text.empty()) return {0, 0};
    return caption_layout(text, 0).minimum_size;
}

// An icon of 16 x 16, separation 4 and text of 50 x 20 need 70 x 20 side by side. Centred, they
// overlap and need 50 x 20. The separation counts only when both are present.
Vec2 Button::content_size() const {
    const Vec2 icon = icon_size(), text = text_size(text_);
    if (icon_placement_ == IconPlacement::Centered || icon.x == 0 || text_.empty())
        return {std::max(icon.x, text.x), std::max(icon.y, text.y)};
    return {icon.x + theme_constant("h_separation") + text.x, std::max(icon.y, text.y)};
}

Vec2 Button::minimum_size() const {
    Vec2 inner = content_size();
    inner.x += reserved_right();
    // Children are laid over the content rather than beside it, so each raises the minimum to its
    // own size instead of adding to it. The style margins go around the result.
    for (Node* node : children(true)) {
        if (auto* child = dynamic_cast<Control*>(node); child && child->visible()) {
            const Vec2 m = child->combined_minimum_size();
            inner = {std::max(inner.x, m.x), std::max(inner.y, m.y)};
        }
    }
    const StyleBox* style = current_style();
    const Vec2 margins = style ? style->minimum_size() : Vec2{0, 0};
    return {inner.x + margins.x, inner.y + margins.y};
}

Rect Button::child_area() const { return style_content_rect(current_style(), {0, 0, size().x, size().y}); }

// --- Input -------------------------------------------------------------------------------

void Button::gui_input(const InputEvent& event) {
    if (disabled_) return;
    switch (event.type) {
        case InputType::PointerDown:
            // Further moves are followed only after this, so a pointer that went down elsewhere
            // cannot press the button by sliding onto it.
            if (is_primary_press(event)) set_press(true, true);
            break;
        case InputType::PointerMove:
            if (pressing_) set_press(true, has_point(event.pos));
            break;
        case InputType::PointerUp:
            if (pressing_ && is_primary_press(event)) {
                const bool over = has_point(event.pos);
                // The press ends before the signal goes out, so handlers see the button released,
                // and whatever they change on it is not overwritten here.
                set_press(false, false);
                if (over) pressed.emit();
            }
            break;
        default: break;
    }
}

void Button::pointer_cancelled() { set_press(false, false); }

void Button::hover_changed() {
    queue_redraw();
    // The previous state is not known here, so the two looks that hovering switches between are
    // compared directly.
    if (!(style_minimum(ButtonState::Normal) == style_minimum(ButtonState::Hover))) update_minimum_size();
}

// A missing style counts as zero margins, the same as minimum_size() assumes.
Vec2 Button::style_minimum(ButtonState state) const {
    const StyleBox* style = theme_style(style_name(state));
    return style ? style->minimum_size() : Vec2{0, 0};
}

void Button::set_press(bool pressing, bool inside) {
    if (pressing == pressing_ && inside == pointer_inside_) return;
    const ButtonState before = state();
    pressing_ = pressing;
    pointer_inside_ = inside;
    refresh_state(before);
}

void Button::refresh_state(ButtonState before) {
    if (state() == before) return;
    queue_redraw();
    // Styles of different states may differ in their margins: the content moves.
    if (!(style_minimum(before) == style_minimum(state()))) update_minimum_size();
}

// --- Drawing -----------------------------------------------------------------------------

void Button::draw_icon(DrawList& list, Vec2 at, Vec2 size) const {
    list.add_textured_rect(icon_, {std::floor(at.x), std::floor(at.y), size.x, size.y}, {0, 0, 1, 1},
                           Color{1, 1, 1, 1});
}

void Button::draw(DrawList& list) {
    const ButtonState now = state();
    const StyleBox* style = current_style();
    if (style && !flat_) style->draw(list, {0, 0, size().x, size().y});

    Rect content = child_area();
    // The reserved strip comes off the right side, so centring and right alignment work within
    // what remains.
    content.w = std::max(0.0f, content.w - reserved_right());
    const Vec2 icon = icon_size();
    const bool beside = icon_placement_ == IconPlacement::BesideText && icon.x > 0 && !text_.empty();
    const float gap = beside ? theme_constant("h_separation") : 0;
    // The caption gets what the icon leaves: content 100 wide with an icon of 16 and a gap of 4
    // gives it 80.
    const TextLayout caption = caption_layout(text_, std::max(0.0f, content.w - (beside ? icon.x + gap : 0)));
    const Vec2 text = text_.empty() ? Vec2{0, 0} : caption.size;
    const float group = beside ? icon.x + gap + text.x : std::max(icon.x, text.x);
    float x = content.x;
    // Icon and text move as one group: 16 + 4 + 50 = 70 in a content width of 100 starts 15 in,
    // which puts the text at 35. A group wider than the content gives a negative offset and sticks
    // out equally on both sides.
    if (h_align_ == HorizontalAlign::Center) x += (content.w - group) * 0.5f;
    else if (h_align_ == HorizontalAlign::Right) x += content.w - group;

    if (icon.x > 0) {
        const float icon_x = beside ? x : content.x + (content.w - icon.x) * 0.5f;
        draw_icon(list, {icon_x, content.y + (content.h - icon.y) * 0.5f}, icon);
    }
    if (text_.empty()) return;
    // The box is exactly as wide as the text, so its position alone decides where the caption
    // lands. Without an icon beside it, the text is centred within the group: 20 wide in a group
    // of 40 starts 10 in.
    const Rect box = beside ? Rect{x + icon.x + gap, content.y, text.x, content.h}
                            : Rect{x + (group - text.x) * 0.5f, content.y, text.x, content.h};
    TextStyle ts;
    ts.color = theme_color(font_color_name(now));
    ts.outline_color = theme_color("font_outline_color");
    ts.outline_size = int(theme_constant("outline_size"));
    ts.shadow_color = theme_color("font_shadow_color");
    ts.shadow_offset = {theme_constant("shadow_offset_x"), theme_constant("shadow_offset_y")};
    draw_text_layout(list, theme_font(), caption, box, ts);
}

}  // namespace zf
