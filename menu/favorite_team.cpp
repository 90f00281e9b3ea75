// The favourite buttons under both ball previews and the change of favourite team.
//
// Each button offers to make its column's team the favourite, or shows in gold that it
// already is. Making a team the favourite when another one is set asks first; the change
// works the favourite's goal total out again from the match history, saves, and moves the
// gold names, the hat and the statistics page to the new favourite.
#include <memory>

#include "engine/data/text.h"
#include "engine/ui/ui.h"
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

constexpr Color CONFIRM_DIMMER = Color::rgba8(0, 0, 0, 180);
constexpr float CONFIRM_MIN_WIDTH = 600;
constexpr Vec2 CONFIRM_BUTTON_SIZE{200, 65};
constexpr Color CANCEL_FACE = Color::rgba8(60, 60, 80, 220);

std::shared_ptr<StyleBoxFlat> pill(const FavLook& look, Color face, Color border, float bottom, float top_margin) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = face;
    box->border_color = border;
    box->border_width = {look.border_width, look.border_width, look.border_width, bottom};
    box->corner_radius = BoxCorners::all(24);
    box->shadow_color = look.glow;
    box->shadow_size = look.glow_size;
    box->content_margins = {14, top_margin, 14, 4};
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

// A centred label in the menu font that lets presses through to what is under it.
Label* add_centred_text(MainMenu& menu, Node& parent, const std::string& text, float size, Color color) {
    auto* label = parent.make_child<Label>(text, "Text");
    if (menu.custom_font) label->add_theme_font_override("font", menu.custom_font);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", color);
    label->set_h_align(HorizontalAlign::Center);
    label->set_v_align(VerticalAlign::Center);
    label->set_mouse_filter(MouseFilter::Ignore);
    return label;
}

void show_fav_state(MainMenu& menu, Button& button, bool is_favorite) {
    for (Node* old : button.children()) old->queue_free();
    button.set_text({});
    button.set_custom_minimum_size(FAV_BUTTON_SIZE);
    button.set_h_size_flags(SIZE_SHRINK_CENTER);
    button.set_disabled(is_favorite);
    apply_fav_look(button, is_favorite, menu.active_theme ? menu.active_theme->accent : GOLD);
    Label* text = add_centred_text(menu, button, menu.LANG(is_favorite ? "FAV_YOURS" : "FAV_MAKE"), FAV_TEXT_SIZE,
                                   is_favorite ? GOLD_LOOK.text : PLAIN_LOOK.text);
    text->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

// A dialog button with the same face in every state.
Button* add_confirm_button(MainMenu& menu, Node& row, const std::string& name, const std::string& text, Color face,
                           Color text_color) {
    auto* button = row.make_child<Button>(text, name);
    button->set_custom_minimum_size(CONFIRM_BUTTON_SIZE);
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = face;
    box->corner_radius = BoxCorners::all(12);
    box->content_margins = {16, 8, 16, 8};
    for (const char* state : {"normal", "hover", "pressed", "disabled"}) button->add_theme_style_override(state, box);
    for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
        button->add_theme_color_override(colour, text_color);
    if (menu.custom_font) button->add_theme_font_override("font", menu.custom_font);
    button->add_theme_font_size_override("font_size", 28);
    return button;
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
    auto* dimmer = make_child<ColorRect>(CONFIRM_DIMMER, "FavConfirm");
    dimmer->set_anchors_and_offsets_preset(LayoutPreset::FullRect);  // takes every press
    auto* centre = dimmer->make_child<CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    centre->set_mouse_filter(MouseFilter::Ignore);

    auto* dialog = centre->make_child<PanelContainer>("Dialog");
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg_color = theme.bg_bottom;
    box->border_color = theme.accent;
    box->border_width = BoxSides::all(3);
    box->corner_radius = BoxCorners::all(20);
    box->shadow_color = Color::rgba8(0, 0, 0, 150);
    box->shadow_size = 30;
    box->content_margins = {40, 35, 40, 35};
    dialog->add_theme_style_override("panel", box);
    dialog->set_custom_minimum_size({CONFIRM_MIN_WIDTH, 0});

    auto* column = dialog->make_child<VBoxContainer>("Content");
    column->add_theme_constant_override("separation", 25);
    add_centred_text(*this, *column, LANG("FAV_CONFIRM_TITLE"), 44, theme.accent)->set_name("Title");
    Label* question = add_centred_text(*this, *column, text_replace_all(LANG("FAV_CONFIRM_DESC"), "%s", target_team),
                                       28, white);
    question->set_name("Question");
    question->set_wrap(TextWrap::Word);

    auto* row = column->make_child<HBoxContainer>("Buttons");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 20);
    Button* cancel = add_confirm_button(*this, *row, "CancelButton", LANG("SHOP_CANCEL"), CANCEL_FACE, white);
    Button* confirm = add_confirm_button(*this, *row, "ConfirmButton", LANG("CONFIRM_YES"), theme.accent, white);

    Handle<Control> handle(dimmer);
    cancel->pressed.connect(this, [handle] {
        global().play_click();
        if (handle) handle->queue_free();
    });
    confirm->pressed.connect(this, [this, handle, target_team] {
        global().play_click();
        _execute_favorite_team_change(target_team);
        if (handle) handle->queue_free();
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
