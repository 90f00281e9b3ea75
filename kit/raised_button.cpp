/*
 * Turns a description of a raised button into one style box per state and puts the boxes on a
 * button. create_3d_button_style fills a RaisedLook from a few numbers, raised_styles builds the
 * boxes from it, and apply_raised_styles installs them. apply_raised_look also sets text colours
 * and font, which apply_3d_style_to_button leaves to the caller.
 */
#include "kit/raised_button.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"

namespace zf {

namespace {

constexpr float DISABLED_ALPHA = 0.6f;
constexpr float BOTTOM_DARKEN = 0.32f;
constexpr float HOVER_LIGHTEN = 0.08f;
constexpr Color DISABLED_FACE = Color::rgba8(35, 45, 60, 200);
constexpr Color DISABLED_BORDER = Color::rgba8(20, 25, 35, 200);

// sink moves the content down by adding to the top margin what it takes from the bottom one, which
// stops at 0.
std::shared_ptr<StyleBoxFlat> raised_box(const RaisedLook& look, Color face, Color border, float bottom, float sink) {
    BoxSides margins = look.margins;
    margins.top += sink;
    margins.bottom = std::max(0.0f, margins.bottom - sink);
    return flat_box(face, border, {look.side_border, look.side_border, look.side_border, bottom}, look.corner,
                    margins);
}

}  // namespace

RaisedStyles raised_styles(const RaisedLook& look) {
    RaisedStyles styles;
    styles.normal = raised_box(look, look.face, look.border, look.bottom, 0);
    styles.hover = raised_box(look, look.hover_face, look.border, look.bottom, 0);
    // The content sinks by as much as the bottom rim shrinks. With a rim of 4, a pressed rim of 0
    // and vertical margins of 10, the pressed margins are 14 and 6, still 20 together.
    styles.pressed = raised_box(look, look.face, look.border, look.pressed_bottom, look.bottom - look.pressed_bottom);
    // The fallback scales the face's own alpha, so a face at 0.5 is drawn at 0.3 when disabled.
    styles.disabled = raised_box(look, look.disabled_face.value_or(look.face.with_alpha(look.face.a * DISABLED_ALPHA)),
                                 look.disabled_border.value_or(look.border), look.bottom, 0);
    // This is the same object as normal, not a copy, so altering one alters both.
    styles.focus = styles.normal;
    return styles;
}

void apply_raised_styles(Button& button, const RaisedStyles& styles) {
    button.add_theme_style_override("normal", styles.normal);
    button.add_theme_style_override("hover", styles.hover);
    button.add_theme_style_override("pressed", styles.pressed);
    button.add_theme_style_override("disabled", styles.disabled);
    button.add_theme_style_override("focus", styles.focus);
}

void apply_raised_look(Button& button, const RaisedLook& look, Color text, const std::shared_ptr<Font>& font) {
    apply_raised_styles(button, raised_styles(look));
    button.add_theme_color_override("font_color", text);
    button.add_theme_color_override("font_hover_color", text);
    button.add_theme_color_override("font_pressed_color", text);
    button.add_theme_color_override("font_disabled_color", text.with_alpha(DISABLED_ALPHA));
    if (font) button.add_theme_font_override("font", font);
}

RaisedStyles create_3d_button_style(Color bg, std::optional<Color> bottom, float radius, float depth, float pad_x,
                                    float pad_y) {
    RaisedLook look;
    look.face = bg;
    look.hover_face = bg.lightened(HOVER_LIGHTEN);
    look.border = bottom.value_or(bg.darkened(BOTTOM_DARKEN));
    // Sizes are cut to whole pixels towards zero: a depth of 3.7 becomes 3.
    look.bottom = std::trunc(depth);
    look.pressed_bottom = 0;
    look.corner = std::trunc(radius);
    const float x = std::trunc(pad_x), y = std::trunc(pad_y);
    look.margins = {x, y, x, y};
    look.disabled_face = DISABLED_FACE;
    look.disabled_border = DISABLED_BORDER;
    return raised_styles(look);
}

void apply_3d_style_to_button(Button& button, Color bg, std::optional<Color> bottom, float radius, float depth,
                              float pad_x, float pad_y) {
    apply_raised_styles(button, create_3d_button_style(bg, bottom, radius, depth, pad_x, pad_y));
}

}  // namespace zf
