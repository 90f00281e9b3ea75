// Both team lists under their league filters and search fields, the column headers above
// them, and the RANDOM pick. Every choice is written to the shared state and saved at once;
// the filter rows live in the shared state for the run, the search texts with this screen.
#include <array>

#include "engine/platform/random.h"
#include "engine/ui/ui.h"
#include "kit/labels.h"
#include "menu/league_filter.h"
#include "menu/main_menu.h"
#include "menu/page_sizes.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

// GOLD marks the favourite team, in the lists as well as in the header above them.
constexpr Color GOLD = Color::rgba8(255, 215, 0);
constexpr float FILTER_TEXT_SIZE = 32;
constexpr float SEARCH_TEXT_SIZE = 25;
constexpr float HEADER_TEXT_SIZE = 32;
constexpr float TEAM_BUTTON_WIDTH = 320;

// The six looks of the team buttons, made once per rebuild and shared by every button.
struct TeamButtonLooks {
    std::shared_ptr<StyleBoxFlat> normal, hover, pressed;
    std::shared_ptr<StyleBoxFlat> chosen, chosen_hover, chosen_pressed;
};

// Works on a clone, so the look passed in stays as it is. The clone comes back as the base style
// type, hence the cast before its colour can be changed.
std::shared_ptr<StyleBoxFlat> hovered(const StyleBoxFlat& look) {
    auto box = std::static_pointer_cast<StyleBoxFlat>(look.clone());
    box->bg_color = box->bg_color.lightened(0.05f);
    return box;
}

// Pressed: no bottom edge and 3 px more room above the text.
std::shared_ptr<StyleBoxFlat> sunk(const StyleBoxFlat& look) {
    auto box = std::static_pointer_cast<StyleBoxFlat>(look.clone());
    // With the normal look the bottom edge goes from 3 to 0 and the top margin from 4 to 7, so the
    // text moves down as the edge vanishes.
    box->border_width.bottom = 0;
    box->content_margins.top += 3;
    return box;
}

TeamButtonLooks team_button_looks(const ThemeRecord& theme) {
    TeamButtonLooks looks;
    looks.normal = flat_box(theme.bg_bottom, theme.accent.darkened(0.5f), {0, 0, 0, 3}, 12, {12, 4, 12, 4});
    looks.hover = hovered(*looks.normal);
    looks.pressed = sunk(*looks.normal);
    looks.chosen = flat_box(theme.bg_bottom.lightened(0.06f), theme.accent, {2, 2, 2, 4}, 12, {12, 4, 12, 4});
    looks.chosen->shadow_color = theme.accent.darkened(0.4f).with_alpha(0.35f);
    looks.chosen->shadow_size = 6;
    // Cloned only after the shadow is set above, so the hover and pressed looks of a chosen team
    // carry the same shadow. Setting the shadow later would leave them without it.
    looks.chosen_hover = hovered(*looks.chosen);
    looks.chosen_pressed = sunk(*looks.chosen);
    return looks;
}

// The filter id of a side's drop-down; the Turkish league when it is missing or empty.
std::string_view filter_id_of(const DropDown* filter) {
    // A negative selection means that no row is picked, and it is treated like a missing
    // drop-down.
    if (!filter || filter->item_count() == 0 || filter->selected() < 0) return DEFAULT_LEAGUE_FILTER;
    // The item id is the row's index in LEAGUE_FILTER_CONFIG, as setup_filters assigns it, and it
    // is checked against the table before use.
    const int row = filter->selected_id();
    if (row < 0 || row >= int(LEAGUE_FILTER_CONFIG.size())) return DEFAULT_LEAGUE_FILTER;
    return LEAGUE_FILTER_CONFIG[size_t(row)].id;
}

std::string search_text_of(const TextField* search) { return search ? search->text() : std::string(); }

}  // namespace

// Fills both drop-downs from the league table and puts back the row stored for each side. It
// reaches the controls through the members, so both columns must be built first.
void MainMenu::setup_filters() {
    const Global& g = global();
    const std::array<std::pair<DropDown*, int64_t>, 2> filters = {
        {{league_dropdown_home.get(), g.last_selected_league_home}, {league_dropdown_away.get(), g.last_selected_league_away}}};
    std::vector<std::string> rows;
    for (const LeagueFilterRow& row : LEAGUE_FILTER_CONFIG) rows.push_back(LANG(row.key, row.id));
    for (auto [filter, stored] : filters) {
        if (!filter) continue;
        // Emptied first, so that running this again does not list every league twice.
        filter->clear();
        filter->set_h_align(HorizontalAlign::Center);
        use_menu_font(*filter, FILTER_TEXT_SIZE);
        // A league's name too long for the column (a few Spanish and Italian ones) is drawn
        // smaller, so both columns keep their width in every language.
        filter->set_shrink_to_fit(true);
        for (size_t row = 0; row < rows.size(); ++row) filter->add_item(rows[row], int(row));
        // The range is tested on the 64-bit value, before the cast to int. A stored 4294967296
        // would otherwise shrink to 0 and pass as the first row.
        const bool in_list = stored >= 0 && stored < int64_t(LEAGUE_FILTER_CONFIG.size());
        filter->select(in_list ? int(stored) : DEFAULT_LEAGUE_ROW);  // sends nothing
        style_popup_menu(filter->popup());
    }
    for (TextField* search : {search_bar_home.get(), search_bar_away.get()}) {
        if (!search) continue;
        search->set_placeholder(LANG("SEARCH"));
        use_menu_font(*search, SEARCH_TEXT_SIZE);
    }
}

// Serves both drop-downs and both search fields, so it reads the two sides again whichever one
// changed. The rows go into the shared state without a save.
void MainMenu::_on_filter_changed() {
    Global& g = global();
    // With nothing selected the stored row is kept, rather than being overwritten by a negative
    // one.
    if (league_dropdown_home && league_dropdown_home->selected() >= 0)
        g.last_selected_league_home = league_dropdown_home->selected();
    if (league_dropdown_away && league_dropdown_away->selected() >= 0)
        g.last_selected_league_away = league_dropdown_away->selected();
    populate_teams();
}

// Rebuilds both lists and both headers from the shared state. Code that changes a team, a filter
// or a search text calls this afterwards instead of touching single buttons.
void MainMenu::populate_teams() {
    if (!home_list || !away_list) return;
    Global& g = global();
    const TeamPageSizes& sizes = team_page_sizes(is_tablet);
    const TeamButtonLooks looks = team_button_looks(*active_theme);
    // The old buttons are queued for removal, not destroyed on the spot, because this method can
    // be running inside the pressed handler of one of them.
    for (VBoxContainer* list : {home_list.get(), away_list.get()})
        for (Node* button : list->children()) button->queue_free();

    for (bool home : {true, false}) {
        VBoxContainer& list = *(home ? home_list : away_list);
        const std::string& chosen = home ? g.home_team_name : g.away_team_name;
        const std::string_view filter = filter_id_of(home ? league_dropdown_home.get() : league_dropdown_away.get());
        const std::string search = search_text_of(home ? search_bar_home.get() : search_bar_away.get());
        for (const std::string& name : listed_teams(TEAM_NAMES, filter, search)) {
            // Compared with this side's choice only, so a team picked for home is not highlighted
            // in the away list unless it is chosen there too.
            const bool is_chosen = name == chosen;
            auto* button = list.make_child<Button>(name, name);
            button->set_custom_minimum_size({TEAM_BUTTON_WIDTH, sizes.team_button_height});
            button->set_mouse_filter(MouseFilter::Pass);  // a drag on a button scrolls the lists
            button->add_theme_style_override("normal", is_chosen ? looks.chosen : looks.normal);
            button->add_theme_style_override("hover", is_chosen ? looks.chosen_hover : looks.hover);
            button->add_theme_style_override("pressed", is_chosen ? looks.chosen_pressed : looks.pressed);
            use_menu_font(*button, sizes.team_text_size);
            // The chosen colour wins over the favourite's: a favourite that is also chosen shows
            // in the accent, and gold is left for a favourite not chosen on this side.
            const Color text = is_chosen ? active_theme->accent : name == g.favorite_team ? GOLD : white;
            for (const char* colour : {"font_color", "font_hover_color", "font_pressed_color"})
                button->add_theme_color_override(colour, text);
            // The name is captured by copy, since the list it comes from is gone by the time the
            // button is pressed.
            button->pressed.connect(this, [this, name, home] {
                Global& state = global();
                state.play_click();
                (home ? state.home_team_name : state.away_team_name) = name;
                (home ? home_selected : away_selected) = true;
                (home ? state.home_selected : state.away_selected) = true;
                // Saved before the lists are rebuilt, when the name and both selected flags are
                // already in place.
                state.save_progression();
                populate_teams();
            });
        }
    }

    for (bool home : {true, false}) {
        Control* header = (home ? home_lbl : away_lbl).get();
        if (!header) continue;
        for (Node* old : header->children()) old->queue_free();
        const std::string& team = home ? g.home_team_name : g.away_team_name;
        // The home name turns gold whenever it is the favourite. The away name must also have been
        // picked: a favourite that merely stands there as the unpicked away team stays white.
        const bool favourite = team == g.favorite_team && (home || away_selected);
        Label* label = add_label(*header, "TeamName", team,
                                 {HEADER_TEXT_SIZE, favourite ? GOLD : white, 3, Color{0, 0, 0, 0.8f},
                                  Color{0, 0, 0, 0.6f}, 4},
                                 custom_font);
        label->set_h_align(HorizontalAlign::Center);
    }
    // The previews are drawn from their own draw handlers, so a new choice shows there only after
    // a redraw is requested.
    if (home_preview) home_preview->queue_redraw();
    if (away_preview) away_preview->queue_redraw();
    _update_fav_buttons();
}

void MainMenu::_on_random_team_pressed(bool is_home) {
    Global& g = global();
    g.play_click();
    const std::vector<TeamRecord>& all = teams();  // the whole table, whatever the list shows
    // Without this check an empty table would ask for a random index between 0 and -1.
    if (all.empty()) return;
    // With 20 teams the bounds are 0 and 19. Nothing excludes the team already chosen on either
    // side, and the pick may be hidden by the current filter, in which case only the header shows
    // it.
    const std::string& picked = all[size_t(rand_int(0, int64_t(all.size()) - 1))].name;
    (is_home ? g.home_team_name : g.away_team_name) = picked;
    (is_home ? home_selected : away_selected) = true;
    (is_home ? g.home_selected : g.away_selected) = true;
    g.save_progression();
    populate_teams();
}

}  // namespace zf
