// The favourite buttons under both ball previews and the change of favourite team.
//
// Each button offers to make its column's team the favourite, or shows in gold that it
// already is. Making a team the favourite when another one is set asks first; the change
// works the favourite's goal total out again from the match history, saves, and moves the
// gold names, the hat and the statistics page to the new favourite.
#include <memory>

#include "engine/data/text.h"
#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr Vec2 FAV_BUTTON_SIZE{210, 48};
constexpr float FAV_TEXT_SIZE = 22;
constexpr Color GOLD = Color::rgba8(255, 215, 0);

// The two looks of a favourite button: a pill with a glow.
struct FavLook {
    Color face, border;
    float border_width, bottom_width;
    Color glow;
    float glow_size;
    Color text;
};

constexpr FavLook GOLD_LOOK{Color::rgba8(40, 32, 5, 235), Color::rgba8(255, 215, 0, 240), 2, 3,
                            Color::rgba8(255, 215, 0, 70), 10, GOLD};
constexpr FavLook PLAIN_LOOK{Color::rgba8(0, 20, 45, 175), Color::rgba8(255, 255, 255, 65), 1, 2,
                             Color::rgba8(0, 0, 0, 90), 6, Color::rgba8(240, 245, 255)};
constexpr Color PLAIN_HOVER_FACE = Color::rgba8(0, 35, 75, 210);

constexpr float CONFIRM_DIMMER_ALPHA = 180 / 255.0f;
constexpr float CONFIRM_MIN_WIDTH = 600;
constexpr Vec2 CONFIRM_BUTTON_SIZE{200, 65};
constexpr Color CANCEL_FACE = Color::rgba8(60, 60, 80, 220);

std::shared_ptr<StyleBoxFlat> pill(const FavLook& look, Color face, Color border, float bottom, float top_margin) {
    auto box = flat_box(face, border, {look.border_width, look.border_width, look.border_width, bottom}, 24,
                        {14, top_margin, 14, 4});
    box->shadow_color = look.glow;
    box->shadow_size = look.glow_size;
    return box;
}

// The gold look is only ever shown disabled; the plain one lights up under the pointer.
void apply_fav_look(Button& button, bool is_favorite, Color accent) {
    const FavLook& look = is_favorite ? GOLD_LOOK : PLAIN_LOOK;
    auto normal = pill(look, look.face, look.border, look.bottom_width, 4);
    button.add_theme_style_override("normal", normal);
    button.add_theme_style_override("disabled", normal);
    button.add_theme_style_override(
        "hover", is_favorite ? normal : pill(look, PLAIN_HOVER_FACE, accent, look.bottom_width, 4));
    button.add_theme_style_override("pressed", pill(look, look.face, look.border, 1, 6));
}

void show_fav_state(MainMenu& menu, Button& button, bool is_favorite) {
    for (Node* old : button.children()) old->queue_free();
    button.set_text({});
    button.set_custom_minimum_size(FAV_BUTTON_SIZE);
    button.set_h_size_flags(SIZE_SHRINK_CENTER);
    button.set_disabled(is_favorite);
    apply_fav_look(button, is_favorite, menu.active_theme ? menu.active_theme->accent : GOLD);
    LabelLook look{FAV_TEXT_SIZE, is_favorite ? GOLD_LOOK.text : PLAIN_LOOK.text};
    Label* text = add_label(button, "Text", menu.LANG(is_favorite ? "FAV_YOURS" : "FAV_MAKE"), look, menu.custom_font);
    text->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    text->set_h_align(HorizontalAlign::Center);
    text->set_v_align(VerticalAlign::Center);
    text->set_mouse_filter(MouseFilter::Ignore);
}

}  // namespace

void MainMenu::_update_fav_buttons() {
    if (!fav_h_btn || !fav_a_btn) return;
    const Global& g = global();
    const bool home_is_fav = !g.favorite_team.empty() && g.favorite_team == g.home_team_name;
    const bool away_is_fav = !g.favorite_team.empty() && g.favorite_team == g.away_team_name;
    show_fav_state(*this, *fav_h_btn.get(), home_is_fav);
    show_fav_state(*this, *fav_a_btn.get(), away_is_fav);
}

void MainMenu::_set_favorite_team(bool is_home) {
    Global& g = global();
    g.play_click();
    const std::string target = is_home ? g.home_team_name : g.away_team_name;
    if (!g.favorite_team.empty() && g.favorite_team != target) {
        show_fav_change_confirmation(target);
    } else {
        _execute_favorite_team_change(target);
    }
}

void MainMenu::show_fav_change_confirmation(const std::string& target_team) {
    const ThemeRecord& theme = *active_theme;
    ColorRect* dimmer = add_dimmer(CONFIRM_DIMMER_ALPHA, "FavConfirm");
    auto look = flat_box(theme.bg_bottom, theme.accent, BoxSides::all(3), 20, {40, 35, 40, 35});
    look->shadow_color = Color::rgba8(0, 0, 0, 150);
    look->shadow_size = 30;
    VBoxContainer* column = add_dialog_column(*dimmer, look, CONFIRM_MIN_WIDTH, 25);
    add_dialog_text(*column, LANG("FAV_CONFIRM_TITLE"), 44, theme.accent)->set_name("Title");
    add_dialog_text(*column, text_replace_all(LANG("FAV_CONFIRM_DESC"), "%s", target_team), 28, white)
        ->set_name("Question");

    auto* row = column->make_child<HBoxContainer>("Buttons");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 20);
    Button* cancel = add_flat_button(*row, LANG("SHOP_CANCEL"), CONFIRM_BUTTON_SIZE, 28, CANCEL_FACE, white);
    Button* confirm = add_flat_button(*row, LANG("CONFIRM_YES"), CONFIRM_BUTTON_SIZE, 28, theme.accent, white);
    cancel->set_name("CancelButton");
    confirm->set_name("ConfirmButton");

    Handle<Control> dialog(dimmer);
    cancel->pressed.connect(this, [dialog] {
        global().play_click();
        if (dialog) dialog->queue_free();
    });
    confirm->pressed.connect(this, [this, dialog, target_team] {
        global().play_click();
        _execute_favorite_team_change(target_team);
        if (dialog) dialog->queue_free();
    });
}

void MainMenu::_execute_favorite_team_change(const std::string& target_team) {
    Global& g = global();
    g.favorite_team = target_team;
    g.recalculate_favorite_team_goals();
    g.save_progression();
    _update_fav_buttons();
    populate_teams();
    _refresh_stats_tab();
}

}  // namespace zf
