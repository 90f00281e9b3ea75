// Panel looks and raised buttons of the reward overlays.
#include "features/overlay_frame.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "kit/raised_button.h"

namespace zf {

// Supplies the sizes, panel style and raised buttons that overlays are assembled from.
// add_overlay_button creates the node and sets its minimum size and font, then leaves colours and
// face to restyle_overlay_button, which can also be called later to change the look of an existing
// button. A share of 0.92 with a maximum of 500 gives 368 on a viewport 400 wide and 500 on one
// 1000 wide.
float overlay_width(float width_share, float max_width) {
    return std::min(gui_viewport_size().x * width_share, max_width);
}

std::shared_ptr<StyleBoxFlat> accent_panel_look(const ThemeRecord& theme, const AccentPanel& panel) {
    auto look = flat_box(theme.bg_bottom.darkened(panel.darken), panel.border_color.value_or(theme.accent),
                         panel.border, panel.corner, panel.margins);
    look->shadow_color = panel.shadow;
    look->shadow_size = panel.shadow_size;
    look->shadow_offset = panel.shadow_offset;
    return look;
}

void restyle_overlay_button(Button& button, const OverlayButtonLook& look) {
    RaisedStyles styles =
        create_3d_button_style(look.face, look.bottom, look.radius, look.depth, look.pad_x, look.pad_y);
    // Must follow the building of the styles, since it copies the finished normal face.
    if (look.disabled_keeps_look) styles.disabled = styles.normal;
    apply_raised_styles(button, styles);
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"})
        button.add_theme_color_override(state, look.text);
}

Button* add_overlay_button(Node& parent, const std::string& name, const std::string& text,
                           const OverlayButtonLook& look, const std::shared_ptr<Font>& font) {
    auto* button = parent.make_child<Button>(text, name);
    button->set_custom_minimum_size(look.min_size);
    button->set_h_size_flags(SIZE_SHRINK_CENTER);
    // A null font leaves the button's font without an override.
    if (font) button->add_theme_font_override("font", font);
    button->add_theme_font_size_override("font_size", look.font_size);
    restyle_overlay_button(*button, look);
    return button;
}

}  // namespace zf
