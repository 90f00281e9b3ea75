// The statistics page (tab 0): the favourite team's card (or the prompt to choose one), the
// general figures and the recent results (or the prompt to play a first match). Every build
// works the figures out afresh from the stored history; nothing is kept between builds.
#include "features/stats_tab.h"

#include "engine/ui/ui.h"
#include "features/stats_blocks.h"
#include "features/tab_page.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float SIDE_MARGIN = 20;
constexpr float CARD_GAP = 8;
constexpr float BOTTOM_ROOM = 120;
// Used for the boxes on both sides of the title, which must stay equally wide for the title to be
// centred.
constexpr float SIDE_BOX_WIDTH = 125;
constexpr Vec2 TROPHY_BUTTON{60, 60};
constexpr Vec2 PROMPT_BUTTON{380, 60};
constexpr Color PROMPT_TEXT = Color::rgba8(220, 230, 245);

void build_header(MainMenu& menu, HBoxContainer& header) {
    // An empty counterweight to the trophy's box. Without it the title's space would begin at the
    // left edge and its centre would move left by half of 125.
    header.make_child<Control>("LeftRoom")->set_custom_minimum_size({SIDE_BOX_WIDTH, 0});
    Label* title = header.add_child(menu.create_label_node("STATS_TITLE", menu.white, menu.is_tablet ? 48 : 55));
    title->set_h_size_flags(SIZE_EXPAND_FILL);
    title->set_h_align(HorizontalAlign::Center);
    // The title's length varies with the language while the side boxes keep their width, so a long
    // one gets smaller type.
    title->set_shrink_to_fit(true);
    auto* right = header.make_child<HBoxContainer>("RightRoom");
    right->set_custom_minimum_size({SIDE_BOX_WIDTH, 0});
    right->set_alignment(BoxAlignment::End);
    auto* trophy = right->make_child<Button>("", "LeaderboardButton");
    trophy->set_icon(game_image("trophy_icon.svg"));
    trophy->set_icon_placement(IconPlacement::Centered);
    trophy->add_theme_constant_override("icon_max_width", 40);
    trophy->set_custom_minimum_size(TROPHY_BUTTON);
    trophy->set_v_size_flags(SIZE_SHRINK_CENTER);
    const ThemeRecord& theme = *menu.active_theme;
    apply_3d_style_to_button(*trophy, theme.bg_bottom.darkened(0.2f), theme.accent, 16, 4, 10, 6);
    // The handler holds the menu by reference, so the menu must outlive any press of this button.
    trophy->pressed.connect(&menu, [&menu] { menu._open_leaderboard(); });
}

// A raised accent button that leads to team selection (tab 1).
void add_to_team_selection_button(VBoxContainer& card, MainMenu& menu, const std::string& key,
                                  const std::string& name) {
    Button* button = add_menu_button(card, menu, menu.LANG(key), 30, Color{1, 1, 1, 1}, PROMPT_BUTTON, name);
    button->set_h_size_flags(SIZE_SHRINK_CENTER);
    const Color accent = menu.active_theme->accent;
    apply_3d_style_to_button(*button, accent, accent.darkened(0.35f), 14, 4);
    // The handler captures the menu alone and none of this page's nodes. The click sound is
    // started before the switch to the other tab.
    button->pressed.connect(&menu, [&menu] {
        global().play_click();
        menu._switch_tab(1);
    });
}

// Depends only on the favourite being unset, so the general card and the recent results can still
// follow below it.
void add_choose_favourite_card(VBoxContainer& column, MainMenu& menu) {
    VBoxContainer* card = add_stats_card(column, menu, "ChooseFavouriteCard");
    add_icon(*card, optional_game_image("star_gold.svg"), {64, 64}, "Star");
    add_card_title(*card, menu, menu.LANG("FAV_CONFIRM_TITLE"));
    Label* prompt = add_menu_label(*card, menu, menu.LANG("STATS_SELECT_FAV_PROMPT"), 26, PROMPT_TEXT, "Prompt");
    prompt->set_wrap(TextWrap::Word);
    prompt->set_h_align(HorizontalAlign::Center);
    add_to_team_selection_button(*card, menu, "STATS_CHOOSE_FAV_BTN", "ChooseFavouriteButton");
}

// Also shown when records are stored but none of them is usable. A chosen favourite's card then
// stands above it with zeros and dashes.
void add_empty_history_card(VBoxContainer& column, MainMenu& menu) {
    VBoxContainer* card = add_stats_card(column, menu, "NoMatchesCard");
    add_icon(*card, optional_game_image("soccer_ball_icon.svg"), {64, 64}, "Ball");
    Label* text = add_menu_label(*card, menu, menu.LANG("STATS_NO_DATA"), 26, PROMPT_TEXT, "NoData");
    text->set_wrap(TextWrap::Word);
    text->set_h_align(HorizontalAlign::Center);
    menu.register_label(*text, "STATS_NO_DATA");
    add_to_team_selection_button(*card, menu, "START_MATCH", "StartMatchButton");
}

}  // namespace

std::unique_ptr<Control> MainMenu::_build_stats_tab() {
    const Global& g = global();
    const StatsFigures figures =
        compute_stats_figures(g.match_history, g.favorite_team,
                              [&g](std::string_view a, std::string_view b) { return g.is_team_match(a, b); });
    TabPageFrame frame = build_tab_page_frame(*this, "StatsPage", SIDE_MARGIN, CARD_GAP);
    build_header(*this, *frame.header);
    // Each build replaces the pointer from the build before, so it refers to the scroll of the
    // newest page.
    stats_scroll = frame.scroll;
    VBoxContainer& column = *frame.column;
    // The two choices are independent, which gives four possible pages, from both prompts to all
    // three cards of figures.
    if (figures.favourite) {
        add_favourite_card(column, *this, *figures.favourite);
    } else {
        add_choose_favourite_card(column, *this);
    }
    // The general figures and the recent rows are filled from the same usable matches, so one test
    // covers both cards and the recent one has at least one row.
    if (figures.general) {
        add_general_card(column, *this, *figures.general);
        add_recent_card(column, *this, figures.recent);
    } else {
        add_empty_history_card(column, *this);
    }
    add_blank_strip(column, BOTTOM_ROOM);
    // The page is a member of the frame, which a plain return would not move, so ownership is
    // passed on explicitly.
    return std::move(frame.page);
}

}  // namespace zf
