// Style boxes of the title screen. A "bottom edge" is a thicker bottom border in a darker
// tone that makes a pill look raised; pressing sinks the face onto it.
#include "menu/title_looks.h"

#include <memory>

#include "engine/render/style_box.h"
#include "engine/ui/button.h"
#include "engine/ui/container.h"
#include "engine/ui/label.h"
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

struct Pill {
    Color face;
    Color border{0, 0, 0, 0};
    float side = 0;    // border on the left, top and right
    float bottom = 0;  // the bottom edge
    float radius = 0;
    BoxSides margins{16, 6, 16, 6};
};

std::shared_ptr<StyleBoxFlat> pill_box(const Pill& pill) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = pill.face;
    box->border_color = pill.border;
    box->border_width = {pill.side, pill.side, pill.side, pill.bottom};
    box->corner_radius = BoxCorners::all(pill.radius);
    box->content_margins = pill.margins;
    return box;
}

// The pressed form of a raised pill: the bottom edge is gone and the face, text and icon sit
// lower by as much, so the pill looks pushed in.
std::shared_ptr<StyleBoxFlat> sunk(const StyleBoxFlat& raised) {
    auto box = std::static_pointer_cast<StyleBoxFlat>(raised.clone());
    const float edge = raised.border_width.bottom - raised.border_width.left;
    box->border_width.bottom = raised.border_width.left;
    box->expand_margin.top = -edge;
    box->content_margins.top += edge;
    box->content_margins.bottom -= edge;
    return box;
}

void set_styles(Button& button, std::shared_ptr<StyleBoxFlat> normal, std::shared_ptr<StyleBoxFlat> hover,
                std::shared_ptr<StyleBoxFlat> pressed) {
    button.add_theme_style_override("normal", normal);
    button.add_theme_style_override("hover", hover);
    button.add_theme_style_override("pressed", pressed);
    // A disabled button (PLAY NOW on its way out, sign-in while connecting) keeps its look.
    button.add_theme_style_override("disabled", normal);
}

void set_text_look(Button& button, float size, Color color) {
    if (const auto& font = global().custom_font) button.add_theme_font_override("font", font);
    button.add_theme_font_size_override("font_size", size);
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"})
        button.add_theme_color_override(state, color);
}

}  // namespace

Label* add_title_label(Node& parent, const std::string& name, const std::string& text, float size, Color color) {
    auto* label = parent.make_child<Label>(text, name);
    if (const auto& font = global().custom_font) label->add_theme_font_override("font", font);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", color);
    label->set_h_align(HorizontalAlign::Center);
    return label;
}

void apply_title_panel_look(PanelContainer& panel, const ThemeRecord& theme) {
    auto box = pill_box({PANEL_FACE, theme.accent.with_alpha(0.28f), 1.5f, 1.5f, 34, {30, 30, 30, 34}});
    box->shadow_color = Color{0, 0, 0, 0.35f};
    box->shadow_size = 30;
    box->shadow_offset = {0, 10};
    panel.add_theme_style_override("panel", box);
}

void apply_play_now_look(Button& button, const ThemeRecord& theme) {
    auto normal = pill_box({PLAY_GREEN, PLAY_GREEN.darkened(0.35f), 0, 6, 38});
    normal->shadow_color = theme.accent.with_alpha(0.45f);
    normal->shadow_size = 18;
    normal->shadow_offset = {0, 4};
    auto hover = std::static_pointer_cast<StyleBoxFlat>(normal->clone());
    hover->bg_color = PLAY_GREEN.lightened(0.15f);
    set_styles(button, normal, hover, sunk(*normal));
    set_text_look(button, 36, WHITE);
}

void apply_language_look(Button& button, const ThemeRecord& theme) {
    auto normal = pill_box({LANGUAGE_FACE, theme.accent.with_alpha(0.6f), 1.5f, 3, 24, {12, 6, 14, 6}});
    auto hover = std::static_pointer_cast<StyleBoxFlat>(normal->clone());
    hover->bg_color = LANGUAGE_FACE.lightened(0.08f);
    set_styles(button, normal, hover, sunk(*normal));
    set_text_look(button, 24, WHITE);
    button.add_theme_constant_override("icon_max_width", 22);
    button.add_theme_constant_override("h_separation", 4);
}

void apply_privacy_look(Button& button, const ThemeRecord& theme) {
    auto normal = pill_box({Color{1, 1, 1, 0.06f}, Color{1, 1, 1, 0.10f}, 1, 1, 24});
    auto hover = std::static_pointer_cast<StyleBoxFlat>(normal->clone());
    hover->border_color = theme.accent;
    set_styles(button, normal, hover, normal);
    set_text_look(button, 20, PRIVACY_TEXT);
}

void apply_sign_in_idle_look(Button& button) {
    auto normal = pill_box({Color{1, 1, 1, 0.08f}, Color{1, 1, 1, 0.22f}, 1, 3, 28});
    auto hover = std::static_pointer_cast<StyleBoxFlat>(normal->clone());
    hover->bg_color = Color{1, 1, 1, 0.13f};
    set_styles(button, normal, hover, sunk(*normal));
}

void apply_sign_in_connected_look(Button& button) {
    auto box = pill_box({CONNECTED_FACE, CONNECTED_EDGE, 0, 3, 28});
    set_styles(button, box, box, box);
}

}  // namespace zf
