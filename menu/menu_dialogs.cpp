// What every dialog of the menu is made of: a full-screen dimmer that takes every touch
// aimed at the menu beneath, and a panel centred on it holding a centred column. A dialog is
// added as the menu's newest child, above everything shown at that moment.
//
// The panels are filled with opaque colours, so while one stands still (not scaled, not
// fading) its dimmer leaves out the part of the screen the panel's fill hides for certain: its
// rectangle less its rounded corners and its borders. That spares the renderer a good share of a dialog's pixels, which counts on the
// software renderers of headless runs.
#include <algorithm>

#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "menu/main_menu.h"

namespace zf {

namespace {

class DialogPanel;

// The dimmer, drawn around the still panel it holds.
class Dimmer : public ColorRect {
public:
    Dimmer(Color color, std::string name) : ColorRect(color, std::move(name)) {}
    void set_panel(DialogPanel* panel) { panel_ = panel; }
    void draw(DrawList& list) override;

private:
    DialogPanel* panel_ = nullptr;  // a child of the dimmer's centring box
};

// A change of the panel's size redraws its dimmer, before the frame is drawn.
class DialogPanel : public PanelContainer {
public:
    // inset: how far in from the panel's edges its opaque fill surely covers.
    DialogPanel(Dimmer* dimmer, float inset) : PanelContainer("Panel"), dimmer_(dimmer), inset_(inset) {}
    float inset() const { return inset_; }

protected:
    void resized() override {
        if (dimmer_) dimmer_->queue_redraw();
    }

private:
    Dimmer* dimmer_;
    float inset_;
};

void Dimmer::draw(DrawList& list) {
    const Rect whole{0, 0, size().x, size().y};
    const bool still = panel_ && panel_->visible() && panel_->scale() == Vec2{1, 1} && panel_->opacity() >= 1.0f;
    const Rect panel = still ? panel_->global_rect() : Rect{}, self = global_rect();
    const float r = still ? panel_->inset() : 0;
    const Rect hidden{panel.x - self.x + r, panel.y - self.y + r, panel.w - 2 * r, panel.h - 2 * r};
    if (!still || hidden.empty()) {
        list.add_rect_filled(whole, color());
        return;
    }
    const Vec2 end = hidden.end();
    list.add_rect_filled({0, 0, whole.w, hidden.y}, color());
    list.add_rect_filled({0, end.y, whole.w, whole.h - end.y}, color());
    list.add_rect_filled({0, hidden.y, hidden.x, hidden.h}, color());
    list.add_rect_filled({end.x, hidden.y, whole.w - end.x, hidden.h}, color());
}

// How far in from a box's edges its fill lies wholly inside the rounded corners and borders.
float fill_inset(const StyleBoxFlat& look) {
    const BoxCorners& c = look.corner_radius;
    const BoxSides& b = look.border_width;
    return std::max({c.top_left, c.top_right, c.bottom_right, c.bottom_left, b.left, b.top, b.right, b.bottom});
}

}  // namespace

ColorRect* MainMenu::add_dimmer(float alpha, const std::string& name) {
    auto* dimmer = make_child<Dimmer>(Color{0, 0, 0, alpha}, name);
    dimmer->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    return dimmer;  // a colour rectangle stops the pointer, so nothing beneath is pressed
}

VBoxContainer* MainMenu::add_dialog_column(Control& dimmer, std::shared_ptr<StyleBoxFlat> look, float min_width,
                                           float separation) {
    auto* centre = dimmer.make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_mouse_filter(MouseFilter::Ignore);
    // A panel that lets the menu show through keeps the dimmer whole behind it.
    auto* own_dimmer = look->draw_center && look->bg_color.a >= 1.0f ? dynamic_cast<Dimmer*>(&dimmer) : nullptr;
    auto* panel = centre->make_child<DialogPanel>(own_dimmer, fill_inset(*look));
    if (own_dimmer) own_dimmer->set_panel(panel);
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
