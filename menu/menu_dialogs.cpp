// What every dialog of the menu is made of: a full-screen dimmer that takes every touch
// aimed at the menu beneath, and a panel centred on it holding a centred column. A dialog is
// added as the menu's newest child, above everything shown at that moment.
#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "menu/main_menu.h"

namespace zf {

ColorRect* MainMenu::add_dimmer(float alpha, const std::string& name) {
    auto* dimmer = make_child<ColorRect>(Color{0, 0, 0, alpha}, name);
    dimmer->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    return dimmer;  // a colour rectangle stops the pointer, so nothing beneath is pressed
}

VBoxContainer* MainMenu::add_dialog_column(Control& dimmer, std::shared_ptr<StyleBoxFlat> look, float min_width,
                                           float separation) {
    auto* centre = dimmer.make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_mouse_filter(MouseFilter::Ignore);
    auto* panel = centre->make_child<PanelContainer>("Panel");
    panel->set_custom_minimum_size({min_width, 0});
    panel->add_theme_style_override("panel", std::move(look));
    auto* column = panel->make_child<VBoxContainer>("Column");
    column->set_alignment(BoxAlignment::Center);
    column->add_theme_constant_override("separation", separation);
    return column;
}

Label* MainMenu::add_dialog_text(Control& parent, const std::string& text, float size, Color color) {
    Label* label = add_label(parent, "Text", text, {size, color, 0, {}, Color{0, 0, 0, 0.5f}, 2}, custom_font);
    label->set_h_align(HorizontalAlign::Center);
    label->set_wrap(TextWrap::Word);
    return label;
}

Button* MainMenu::add_flat_button(Control& parent, const std::string& text, Vec2 min_size, float text_size, Color face,
                                  Color text_color) {
    auto* button = parent.make_child<Button>(text, text);
    button->set_custom_minimum_size(min_size);
    use_menu_font(*button, text_size);
    auto look = flat_box(face, 12, {16, 8, 16, 8});
    for (const char* state : {"normal", "hover", "pressed", "focus"}) button->add_theme_style_override(state, look);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        button->add_theme_color_override(colour, text_color);
    return button;
}

}  // namespace zf
