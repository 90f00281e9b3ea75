// The frame of the reward overlays and their raised buttons.
#include "features/overlay_frame.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "kit/raised_button.h"

namespace zf {

OverlayPanelLook accent_panel_look(const ThemeRecord& theme, float width_share, float max_width, float corner,
                                   BoxSides margins) {
    return {.width_share = width_share,
            .max_width = max_width,
            .fill = theme.bg_bottom.darkened(0.15f),
            .border = theme.accent,
            .border_width = {3, 3, 3, 5},
            .corner = corner,
            .shadow = Color::rgba8(0, 0, 0, 180),
            .shadow_size = 30,
            .margins = margins};
}

OverlayFrame add_overlay_frame(Node& host, const std::string& name, float dim_opacity, const OverlayPanelLook& look) {
    return frame_overlay(*host.make_child<ColorRect>(Color{0, 0, 0, dim_opacity}, name), look);
}

OverlayFrame frame_overlay(ColorRect& dimmer, const OverlayPanelLook& look) {
    dimmer.set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* centre = dimmer.make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_mouse_filter(MouseFilter::Ignore);

    auto box = flat_box(look.fill, look.border, look.border_width, look.corner, look.margins);
    box->shadow_color = look.shadow;
    box->shadow_size = look.shadow_size;
    auto* panel = centre->make_child<PanelContainer>("Panel");
    panel->add_theme_style_override("panel", box);
    const float width = std::min(gui_viewport_size().x * look.width_share, look.max_width);
    panel->set_custom_minimum_size({width, 0});
    return {&dimmer, panel, width};
}

void restyle_overlay_button(Button& button, const OverlayButtonLook& look) {
    RaisedStyles styles =
        create_3d_button_style(look.face, look.bottom, look.radius, look.depth, look.pad_x, look.pad_y);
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
    if (font) button->add_theme_font_override("font", font);
    button->add_theme_font_size_override("font_size", look.font_size);
    restyle_overlay_button(*button, look);
    return button;
}

}  // namespace zf
