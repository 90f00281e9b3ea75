// Toasts, the short messages near the top of the menu that many features show, and the exit
// confirmation that the back request opens. Both are added as the menu's newest child, so
// they lie above everything shown at that moment.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/platform/device.h"
#include "engine/ui/ui.h"
#include "features/overlay_frame.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float TOAST_MAX_WIDTH = 540;
constexpr float TOAST_WIDTH_SHARE = 0.88f;
constexpr float TOAST_TOP_START = 130;
constexpr float TOAST_TOP_END = 160;
constexpr double TOAST_APPEAR_SECONDS = 0.35;
constexpr double TOAST_HOLD_SECONDS = 2.5;  // from the call until the fade starts
constexpr double TOAST_FADE_SECONDS = 0.3;
constexpr Vec2 EXIT_BUTTON_SIZE{160, 55};
constexpr AccentPanel TOAST_PANEL{.margins = {28, 14, 28, 14}, .darken = 0.12f, .border = {2, 2, 2, 3},
                                  .shadow = Color{0, 0, 0, 0.5f}, .shadow_size = 10, .shadow_offset = {0, 6}};
constexpr AccentPanel EXIT_PANEL{.margins = {36, 30, 36, 30}, .border = {2.5f, 2.5f, 2.5f, 4.5f},
                                 .shadow = Color{0, 0, 0, 0.6f}, .shadow_size = 40};

// Neither the strip nor anything in it takes touches.
void ignore_pointer(Control& control) {
    control.set_mouse_filter(MouseFilter::Ignore);
    for (Node* child : control.children())
        if (auto* inner = dynamic_cast<Control*>(child)) ignore_pointer(*inner);
}

}  // namespace

void MainMenu::_show_toast(const std::string& text) {
    const ThemeRecord& theme = *active_theme;
    auto* strip = make_child<Control>("Toast");
    strip->set_anchors(0, 0, 1, 0);
    strip->set_offsets(0, TOAST_TOP_START, 0, TOAST_TOP_START);
    auto* centre = strip->make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::TopWide);
    auto* panel = centre->make_child<PanelContainer>("Panel");
    const float width = overlay_width(TOAST_WIDTH_SHARE, TOAST_MAX_WIDTH);
    panel->set_custom_minimum_size({width, 0});
    panel->add_theme_style_override("panel", accent_panel_look(theme, TOAST_PANEL));
    Label* message = add_dialog_text(*panel, text, 26, white);
    message->set_wrap(TextWrap::WordBreakLongWords);
    message->set_v_align(VerticalAlign::Center);
    message->set_custom_minimum_size({width - 56, 0});
    ignore_pointer(*strip);

    // Appearing: fade in, grow from 0.9 and slide down, all with an overshooting ease-out.
    strip->set_opacity(0);
    Handle<Control> shown(strip);
    Handle<PanelContainer> box(panel);
    auto appear = engine()->create_tween(strip);
    appear->set_parallel();
    appear->tween_method<float>([shown](float a) { if (shown) shown->set_opacity(a); }, 0, 1, TOAST_APPEAR_SECONDS)
        .set_trans(Trans::Back)
        .set_ease(Ease::Out);
    appear->tween_method<float>([box](float s) {
        if (!box) return;
        box->set_pivot(box->size() * 0.5f);
        box->set_scale({s, s});
    }, 0.9f, 1.0f, TOAST_APPEAR_SECONDS)
        .set_trans(Trans::Back)
        .set_ease(Ease::Out);
    appear->tween_method<float>([shown](float top) {
        if (shown) shown->set_offsets(0, top, 0, top);
    }, TOAST_TOP_START, TOAST_TOP_END, TOAST_APPEAR_SECONDS)
        .set_trans(Trans::Back)
        .set_ease(Ease::Out);

    // Disappearing, timed from the same moment: gone 2.8 s after the call.
    auto leave = engine()->create_tween(strip);
    leave->tween_interval(TOAST_HOLD_SECONDS);
    leave->tween_method<float>([shown](float a) { if (shown) shown->set_opacity(a); }, 1, 0, TOAST_FADE_SECONDS)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::In);
    leave->tween_callback([shown] { if (shown) shown->queue_free(); });
}

void MainMenu::_show_exit_confirmation() {
    const ThemeRecord& theme = *active_theme;
    ColorRect* dimmer = add_dimmer(0.75f, "ExitConfirmation");
    VBoxContainer* column = add_dialog_column(*dimmer, accent_panel_look(theme, EXIT_PANEL), 500, 25);
    add_dialog_text(*column, LANG("EXIT_CONFIRM"), 30, white);
    auto* row = column->make_child<HBoxContainer>("Buttons");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 24);

    auto* close = row->make_child<Button>(LANG("CLOSE"), "Close");
    close->set_custom_minimum_size(EXIT_BUTTON_SIZE);
    use_menu_font(*close, 26);
    const Color close_face = theme.bg_top.lightened(0.15f);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        close->add_theme_color_override(colour, text_on_face(close_face));
    apply_3d_style_to_button(*close, close_face, theme.bg_bottom.darkened(0.3f), 12, 3);
    Handle<ColorRect> own(dimmer);
    close->pressed.connect(this, [own] {
        global().play_click();
        if (own) own->queue_free();  // only this confirmation, not one opened over it
    });

    auto* confirm = row->make_child<Button>(LANG("CONFIRM_YES"), "Confirm");
    confirm->set_custom_minimum_size(EXIT_BUTTON_SIZE);
    use_menu_font(*confirm, 26);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        confirm->add_theme_color_override(colour, white);
    apply_3d_style_to_button(*confirm, theme.accent, theme.accent.darkened(0.35f), 12, 4);
    confirm->pressed.connect(this, [] {
        global().play_click();
        device_quit(0);  // every lasting change has been saved when it was made
    });
}

}  // namespace zf
