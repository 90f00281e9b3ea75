/*
 * Turns look descriptions into theme overrides on labels and buttons. Boxes are put together by
 * flat_box; raised_box adds the thick bottom edge and the sinking of the content, and
 * apply_raised_look makes four button states from it. Labels and buttons take the game's custom
 * font from the global state when the call is made, so a font set later does not reach those
 * already styled.
 */
#include "match/hud_styles.h"

#include "engine/ui/ui.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float DISABLED_ALPHA = 0.6f;

// What the top margin gains the bottom one loses, so their sum stays the same while the content
// moves down. Margins of 10 and 10 with a sink of 2 become 12 and 8.
std::shared_ptr<StyleBoxFlat> raised_box(const RaisedLook& look, Color face, float bottom, float sink) {
    BoxSides margins = look.margins;
    margins.top += sink;
    margins.bottom -= sink;
    return flat_box(face, look.border, {look.side_border, look.side_border, look.side_border, bottom}, look.corner,
                    margins);
}

}  // namespace

Label* add_hud_label(Node& parent, const std::string& name, const std::string& text, const LabelLook& look) {
    auto* label = parent.make_child<Label>(text, name);
    if (const auto& font = global().custom_font) label->add_theme_font_override("font", font);
    label->add_theme_font_size_override("font_size", look.size);
    label->add_theme_color_override("font_color", look.color);
    // A zero outline or a fully transparent shadow sets no override, leaving the label with
    // whatever its theme gives.
    if (look.outline > 0) {
        label->add_theme_constant_override("outline_size", static_cast<float>(look.outline));
        label->add_theme_color_override("font_outline_color", look.outline_color);
    }
    if (look.shadow.a > 0) {
        label->add_theme_color_override("font_shadow_color", look.shadow);
        label->add_theme_constant_override("shadow_offset_y", look.shadow_drop);
    }
    return label;
}

std::shared_ptr<StyleBoxFlat> flat_box(Color fill, Color border, BoxSides border_width, float corner,
                                       BoxSides margins) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = fill;
    box->border_color = border;
    box->border_width = border_width;
    box->corner_radius = BoxCorners::all(corner);
    box->content_margins = margins;
    return box;
}

void apply_raised_look(Button& button, const RaisedLook& look) {
    // The content sinks by exactly what the bottom edge loses: an edge going from 4 to 2 moves it
    // by 2.
    const float sink = look.bottom - look.pressed_bottom;
    auto normal = raised_box(look, look.face, look.bottom, 0);
    auto hover = raised_box(look, look.hover_face, look.bottom, 0);
    auto pressed = raised_box(look, look.face, look.pressed_bottom, sink);
    // Cloned, because recolouring the shared normal box would fade the enabled button as well.
    auto disabled = std::static_pointer_cast<StyleBoxFlat>(normal->clone());
    disabled->bg_color = look.face.with_alpha(look.face.a * DISABLED_ALPHA);
    button.add_theme_style_override("normal", normal);
    button.add_theme_style_override("hover", hover);
    button.add_theme_style_override("pressed", pressed);
    button.add_theme_style_override("disabled", disabled);
    button.add_theme_color_override("font_color", look.text);
    button.add_theme_color_override("font_hover_color", look.text);
    button.add_theme_color_override("font_pressed_color", look.text);
    button.add_theme_color_override("font_disabled_color", look.text.with_alpha(DISABLED_ALPHA));
    if (const auto& font = global().custom_font) button.add_theme_font_override("font", font);
}

}  // namespace zf
