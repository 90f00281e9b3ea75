// Style boxes of the title screen. Its pills are raised buttons: a thicker bottom edge in a
// darker tone, which the face sinks onto while pressed.
#include "menu/title_looks.h"

#include <memory>

#include "engine/render/style_box.h"
#include "engine/ui/button.h"
#include "engine/ui/container.h"
#include "engine/ui/label.h"
#include "kit/labels.h"
#include "kit/raised_button.h"
#include "state/content/themes.h"
#include "state/global.h"

namespace zf {

namespace {

const Color WHITE{1, 1, 1, 1};
const Color PLAY_GREEN = Color::rgba8(0, 175, 125);
const Color LANGUAGE_FACE = Color::rgba8(12, 58, 38, 235);
const Color CONNECTED_FACE = Color::rgba8(15, 60, 35, 230);
const Color CONNECTED_EDGE = Color::rgba8(15, 157, 88);
const Color PRIVACY_TEXT = Color::rgba8(170, 205, 240);
const Color PANEL_FACE = Color::rgba8(5, 26, 17, 150);
// Left, top, right and bottom, the order in which {0, 0, 0, 3} further down draws a bottom edge
// only.
constexpr BoxSides PILL_MARGINS{16, 6, 16, 6};

// A raised pill whose disabled look is its normal one: PLAY NOW on its way out and the
// sign-in button while connecting keep their faces.
RaisedStyles pill_styles(RaisedLook look) {
    // look is this function's own copy, so the caller's values stay as they were. Whatever
    // disabled colours a caller sets are replaced here.
    look.disabled_face = look.face;
    look.disabled_border = look.border;
    return raised_styles(look);
}

// One colour goes to all four text states, so the text of PLAY NOW stays white when its press
// handler disables the button, to match the face that pill_styles keeps. Without a custom font no
// font override is set.
void set_text_look(Button& button, float size, Color color) {
    if (const auto& font = global().custom_font) button.add_theme_font_override("font", font);
    button.add_theme_font_size_override("font_size", size);
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"})
        button.add_theme_color_override(state, color);
}

}  // namespace

// Centres the text; a caller that wants another alignment sets it on the returned label, as the
// version text does. The text may be empty at first: the title and the subtitle are filled in by
// _update_language_texts.
Label* add_title_label(Node& parent, const std::string& name, const std::string& text, float size, Color color) {
    Label* label = add_label(parent, name, text, LabelLook{.size = size, .color = color}, global().custom_font);
    label->set_h_align(HorizontalAlign::Center);
    return label;
}

void apply_title_panel_look(PanelContainer& panel, const ThemeRecord& theme) {
    // The face has an alpha of 150 out of 255, about 59 %, so the pitch and the sparks stay
    // visible through the card.
    auto box = flat_box(PANEL_FACE, theme.accent.with_alpha(0.28f), BoxSides::all(1.5f), 34, {30, 30, 30, 34});
    box->shadow_color = Color{0, 0, 0, 0.35f};
    box->shadow_size = 30;
    box->shadow_offset = {0, 10};
    panel.add_theme_style_override("panel", box);
}

void apply_play_now_look(Button& button, const ThemeRecord& theme) {
    // The bottom edge goes from 6 px to 0 when pressed, and no side border is given, so the
    // pressed pill is a plain face.
    RaisedStyles styles = pill_styles({.face = PLAY_GREEN,
                                       .hover_face = PLAY_GREEN.lightened(0.15f),
                                       .border = PLAY_GREEN.darkened(0.35f),
                                       .bottom = 6,
                                       .pressed_bottom = 0,
                                       .corner = 38,
                                       .margins = PILL_MARGINS});
    // The glow in the accent, in every state.
    for (StyleBoxFlat* box : {styles.normal.get(), styles.hover.get(), styles.pressed.get()}) {
        // The loop's raw pointers only borrow the boxes, which styles keeps alive until they are
        // applied below.
        box->shadow_color = theme.accent.with_alpha(0.45f);
        box->shadow_size = 18;
        box->shadow_offset = {0, 4};
    }
    apply_raised_styles(button, styles);
    set_text_look(button, 36, WHITE);
}

void apply_language_look(Button& button, const ThemeRecord& theme) {
    // Pressed, the bottom edge shrinks from 3 px to 1.5 px, the width of the side border, so the
    // pill then has an even outline all round. Change the two 1.5 values together.
    apply_raised_styles(button, pill_styles({.face = LANGUAGE_FACE,
                                             .hover_face = LANGUAGE_FACE.lightened(0.08f),
                                             .border = theme.accent.with_alpha(0.6f),
                                             .side_border = 1.5f,
                                             .bottom = 3,
                                             .pressed_bottom = 1.5f,
                                             .corner = 24,
                                             .margins = {12, 6, 14, 6}}));
    set_text_look(button, 24, WHITE);
    button.add_theme_constant_override("icon_max_width", 22);
    button.add_theme_constant_override("h_separation", 4);
}

void apply_privacy_look(Button& button, const ThemeRecord& theme) {
    auto normal = flat_box(Color{1, 1, 1, 0.06f}, Color{1, 1, 1, 0.10f}, BoxSides::all(1), 24, PILL_MARGINS);
    // The hover box must be a clone: normal is a shared pointer, so setting the accent border on
    // it directly would colour the other states too.
    auto hover = std::static_pointer_cast<StyleBoxFlat>(normal->clone());
    hover->border_color = theme.accent;
    // Four of the five states share one box, so pressing gives no look of its own.
    apply_raised_styles(button, {normal, hover, normal, normal, normal});
    set_text_look(button, 20, PRIVACY_TEXT);
}

void apply_sign_in_idle_look(Button& button) {
    // Only boxes are set here, no font or text colour. The pressed bottom edge equals the 1 px
    // side border, as on the language button.
    apply_raised_styles(button, pill_styles({.face = Color{1, 1, 1, 0.08f},
                                             .hover_face = Color{1, 1, 1, 0.13f},
                                             .border = Color{1, 1, 1, 0.22f},
                                             .side_border = 1,
                                             .bottom = 3,
                                             .pressed_bottom = 1,
                                             .corner = 28,
                                             .margins = PILL_MARGINS}));
}

void apply_sign_in_connected_look(Button& button) {
    // All five states point to this one box, so a later change to it would show in each of them.
    auto box = flat_box(CONNECTED_FACE, CONNECTED_EDGE, {0, 0, 0, 3}, 28, PILL_MARGINS);
    apply_raised_styles(button, {box, box, box, box, box});
}

}  // namespace zf
