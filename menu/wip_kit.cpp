// Stand-in until the shared look lands; removed then.
#include "menu/wip_kit.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace zf {
// Makes flat style boxes, dresses a button with a raised edge and creates styled labels. The
// button styling builds its states from the flat_box overloads. Being inline, the namespace lets
// callers in zf use these names without writing wip.
inline namespace wip {

std::shared_ptr<StyleBoxFlat> flat_box(Color fill, float corner, BoxSides margins) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = fill;
    box->corner_radius = BoxCorners::all(corner);
    box->content_margins = margins;
    return box;
}

std::shared_ptr<StyleBoxFlat> flat_box(Color fill, Color border, BoxSides border_width, float corner,
                                       BoxSides margins) {
    // Three arguments select the borderless overload above, so fill, corners and margins are set
    // in one place.
    auto box = flat_box(fill, corner, margins);
    box->border_color = border;
    box->border_width = border_width;
    return box;
}

void apply_3d_style_to_button(Button& button, Color bg, std::optional<Color> bottom, float radius, float depth,
                              float pad_x, float pad_y) {
    radius = std::floor(radius), depth = std::floor(depth), pad_x = std::floor(pad_x), pad_y = std::floor(pad_y);
    // Without a given bottom colour the edge is the fill darkened by 0.32, so it follows the
    // button's colour.
    const Color edge = bottom.value_or(bg.darkened(0.32f));
    auto normal = flat_box(bg, edge, {0, 0, 0, depth}, radius, {pad_x, pad_y, pad_x, pad_y});
    auto hover = flat_box(bg.lightened(0.08f), edge, {0, 0, 0, depth}, radius, {pad_x, pad_y, pad_x, pad_y});
    // The pressed box has no edge and moves the content down by depth. With pad_y 10 and depth 4
    // the margins are 14 and 6, still 20 in total, so the height they need does not change. The
    // clamp stops the lower margin going below 0 when depth exceeds pad_y.
    auto pressed = flat_box(bg, radius, {pad_x, pad_y + depth, pad_x, std::max(0.0f, pad_y - depth)});
    auto disabled = flat_box(Color::rgba8(35, 45, 60, 200), Color::rgba8(20, 25, 35, 200), {0, 0, 0, depth}, radius,
                             {pad_x, pad_y, pad_x, pad_y});
    button.add_theme_style_override("normal", normal);
    // Focus shares the normal box, so a later change to that box would show in both states.
    button.add_theme_style_override("focus", normal);
    button.add_theme_style_override("hover", hover);
    button.add_theme_style_override("pressed", pressed);
    button.add_theme_style_override("disabled", disabled);
}

Label* add_label(Node& parent, const std::string& name, const std::string& text, const LabelLook& look,
                 const std::shared_ptr<Font>& font) {
    auto* label = parent.make_child<Label>(text, name);
    if (font) label->add_theme_font_override("font", font);
    label->add_theme_font_size_override("font_size", look.size);
    label->add_theme_color_override("font_color", look.color);
    // Outline and shadow are set just when they would be visible; otherwise the label gets no
    // override for them.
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

// Both overloads return the key itself and ignore the language, and the second ignores the
// fallback as well.
std::string menu_text(std::string_view, std::string_view key) { return std::string(key); }

std::string menu_text(std::string_view, std::string_view key, std::string_view) { return std::string(key); }

}  // namespace wip
}  // namespace zf
