/*
 * Creates the label under its parent and writes the look into it as theme overrides. An outline of
 * 0 or a shadow with zero alpha sets no override, so whatever the theme says about them stays in
 * force.
 */
#include "kit/labels.h"

#include "engine/ui/label.h"

namespace zf {

Label* add_label(Node& parent, const std::string& name, const std::string& text, const LabelLook& look,
                 const std::shared_ptr<Font>& font) {
    auto* label = parent.make_child<Label>(text, name);
    if (font) label->add_theme_font_override("font", font);
    label->add_theme_font_size_override("font_size", look.size);
    label->add_theme_color_override("font_color", look.color);
    if (look.outline > 0) {
        label->add_theme_constant_override("outline_size", static_cast<float>(look.outline));
        label->add_theme_color_override("font_outline_color", look.outline_color);
    }
    if (look.shadow.a > 0) {
        label->add_theme_color_override("font_shadow_color", look.shadow);
        // Only the vertical offset is set; the horizontal one stays the theme's.
        label->add_theme_constant_override("shadow_offset_y", look.shadow_drop);
    }
    return label;
}

}  // namespace zf
