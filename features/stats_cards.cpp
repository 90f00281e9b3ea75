// The statistics page's cards of figures: the favourite's, the general one and the recent
// results.
#include "engine/data/text.h"
#include "engine/ui/ui.h"
#include "features/stats_blocks.h"
#include "features/stats_tab.h"
#include "features/tab_page.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr Color YELLOW_COUNT = Color::rgba8(255, 230, 80);
constexpr Color RED_COUNT = Color::rgba8(255, 90, 90);
constexpr Color RECENT_SCORE = Color::rgba8(255, 220, 70);
// Alpha 200 of 255 leaves the plate about 78% opaque, so the card still shows a little through it.
constexpr Color SCORE_PLATE = Color::rgba8(8, 14, 26, 200);
constexpr Vec2 CARD_ICON{26, 34};

// Read from the global state on each call instead of being kept, so a card built after a language
// change gets the letters of the new language.
std::string lang() { return global().current_lang; }

// "Diff: +3" in green, "-2" in red, "+0" in white.
TileContent goals_tile(MainMenu& menu, const FavouriteFigures& f) {
    // With 12 goals scored and 9 conceded the value reads "12 / 9", and the language's own format
    // gets the difference, 3. That text must therefore keep exactly one integer placeholder.
    TileContent tile{"FAV_STATS_GOALS_FOR", text_format("%d / %d", f.goals_for, f.goals_against),
                     text_format(menu.LANG("GOALS_DIFF_LABEL"), f.goal_difference), std::nullopt};
    // A difference of 0 passes neither test, so the colour stays unset and the tile uses its
    // default.
    if (f.goal_difference > 0) tile.sub_colour = WIN_GREEN;
    if (f.goal_difference < 0) tile.sub_colour = LOSS_RED;
    return tile;
}

// Turkish has its own letters and every other language shares W/D/L: 5 wins, 2 draws and 1 loss
// give "5W • 2D • 1L". Both formats take the counts in the same order, so a new one must put wins
// first, then draws, then losses.
std::string played_sub_line(const FavouriteFigures& f) {
    const char* format = lang() == "TR" ? "%dG • %dB • %dM" : "%dW • %dD • %dL";
    return text_format(format, f.wins, f.draws, f.losses);
}

// The form comes oldest first and the badges are added in that order, so the latest result stands
// at the right end. The caller leaves the row out for an empty form, as the caption would
// otherwise stand alone.
void add_form_row(VBoxContainer& card, MainMenu& menu, const std::vector<MatchOutcome>& form) {
    auto* row = card.make_child<HBoxContainer>("Form");
    row->set_alignment(BoxAlignment::Center);
    row->add_theme_constant_override("separation", 6);
    row->set_mouse_filter(MouseFilter::Pass);
    // The caption is registered alone, so a text refresh keeps the colon beside it.
    auto* caption = row->make_child<HBoxContainer>("Caption");
    caption->add_theme_constant_override("separation", 0);
    Label* words = add_menu_label(*caption, menu, menu.LANG("STATS_FORM"), 24, CAPTION_BLUE, "Words");
    menu.register_label(*words, "STATS_FORM");
    add_menu_label(*caption, menu, ":", 24, CAPTION_BLUE, "Colon");
    // The row's separation of 6 applies on both sides of this spacer, so the colon and the first
    // badge end up 6 + 4 + 6 = 16 apart, against 6 between badges.
    row->make_child<Control>("Gap")->set_custom_minimum_size({4, 0});
    for (MatchOutcome outcome : form) add_result_badge(*row, menu, outcome, lang());
}

// The number and the bar come from the same rate: 66 is written "%66" above a bar in green, while
// 49 gives "%49" and a bar in the accent.
void add_win_rate_cell(Node& grid, MainMenu& menu, int64_t rate) {
    VBoxContainer* cell = add_plain_cell(grid, menu, "FAV_STATS_WINRATE", "WinRate");
    Label* value = add_value_label(*cell, menu, percent_sign_first(rate), 34);
    value->set_h_align(HorizontalAlign::Center);
    add_win_rate_bar(*cell, menu, rate);
}

void add_card_count(HBoxContainer& row, const MainMenu& menu, const char* image, int64_t count, Color colour) {
    add_icon(row, optional_game_image(image), CARD_ICON);
    add_menu_label(row, menu, std::to_string(count), 34, colour, "Count");
}

void add_cards_cell(Node& grid, MainMenu& menu, const FavouriteFigures& f) {
    VBoxContainer* cell = add_plain_cell(grid, menu, "FAV_STATS_CARDS", "Cards");
    auto* counts = cell->make_child<HBoxContainer>("Counts");
    counts->set_alignment(BoxAlignment::Center);
    counts->add_theme_constant_override("separation", 8);
    add_card_count(*counts, menu, "yellow_card_icon.svg", f.yellow_cards, YELLOW_COUNT);
    // The spacer sets the two pairs apart: 8 + 10 + 8 = 26 between the yellow count and the red
    // icon, but only 8 between an icon and its own count.
    counts->make_child<Control>("Gap")->set_custom_minimum_size({10, 0});
    add_card_count(*counts, menu, "red_card_icon.svg", f.red_cards, RED_COUNT);
    // A clean sheet is any match in which the favourite conceded nothing, so a 0 - 0 draw counts
    // as well as a win.
    Label* clean = add_menu_label(*cell, menu, text_format(menu.LANG("STATS_CLEAN_SHEETS"), f.clean_sheets), 18,
                                  Color{1, 1, 1, 1}, "CleanSheets");
    clean->set_h_align(HorizontalAlign::Center);
}

// A tile across the card: "HOME 3 - 1 AWAY".
void add_wide_tile(VBoxContainer& card, MainMenu& menu, const TileContent& content, const std::string& name) {
    VBoxContainer* tile = add_stat_tile(card, menu, content, name);
    // The label is found by its node name, so the tile must go on calling its value "Value".
    // Wrapping is needed because the line holds two team names of any length.
    tile->get_node_as<Label>("Value")->set_wrap(TextWrap::Word);
}

// The doubled sign prints a single one after the number, so 58 becomes "58%". The favourite's win
// rate goes through percent_sign_first instead and reads "%58".
std::string share(int64_t percent) { return text_format("%d%%", percent); }

// A team name of a recent row: in the accent when it is the favourite's very name.
void add_row_name(HBoxContainer& row, const MainMenu& menu, const std::string& name, bool favourite,
                  HorizontalAlign align) {
    Label* label = add_menu_label(row, menu, name, 24, favourite ? menu.active_theme->accent : menu.white, "Team");
    // Both names of a row expand, sharing the spare width, and each is aligned towards the score
    // between them. A name too long for its share is cut with an ellipsis.
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    label->set_h_align(align);
    label->set_v_align(VerticalAlign::Center);
    label->set_ellipsis(true);
}

void add_recent_row(VBoxContainer& card, const MainMenu& menu, const RecentRow& row) {
    auto* line = card.make_child<HBoxContainer>("Match");
    line->add_theme_constant_override("separation", 10);
    line->set_mouse_filter(MouseFilter::Pass);
    // The badge need not agree with the home-first score beside it: a favourite that won 1 - 4
    // away gets the win badge. A match without the favourite shows a win or a draw, never a loss.
    add_result_badge(*line, menu, row.badge, lang());
    add_row_name(*line, menu, row.match.home, row.home_is_favourite, HorizontalAlign::Right);
    auto* plate = line->make_child<PanelContainer>("Score");
    plate->add_theme_style_override("panel", flat_box(SCORE_PLATE, 8, {12, 2, 12, 2}));
    plate->set_mouse_filter(MouseFilter::Pass);
    // Keeps the plate at its own height in the middle of the row instead of stretching it to the
    // row's full height.
    plate->set_v_size_flags(SIZE_SHRINK_CENTER);
    add_menu_label(*plate, menu, score_text(row.match.home_score, row.match.away_score), 26, RECENT_SCORE);
    add_row_name(*line, menu, row.match.away, row.away_is_favourite, HorizontalAlign::Left);
}

Label* add_upper_title(VBoxContainer& card, MainMenu& menu, const std::string& key) {
    Label* title = add_card_title(card, menu, text_to_upper(menu.LANG(key)));
    // The key alone does not tell that the shown text was upper-cased, so the label's kind is
    // registered with it.
    menu.register_label(*title, key, LabelKind::label_upper);
    return title;
}

}  // namespace

void add_favourite_card(VBoxContainer& column, MainMenu& menu, const FavouriteFigures& f) {
    VBoxContainer* card = add_stats_card(column, menu, "FavouriteCard");
    const std::string& favourite = global().favorite_team;
    // The name is put in before the upper-casing, so the team's name is raised along with the
    // words around it.
    Label* title = add_card_title(*card, menu, text_to_upper(text_format(menu.LANG("STATS_TEAM"), favourite)));
    // This title has a kind of its own because its text depends on the favourite's name as well as
    // on the key.
    menu.register_label(*title, "STATS_TEAM", LabelKind::label_team_stats);
    if (!f.form.empty()) add_form_row(*card, menu, f.form);

    // Cells fill the grid row by row, so the order of the calls is the layout: matches and win
    // rate above, goals and cards below.
    GridContainer* cells = add_two_column_grid(*card, "Cells");
    add_stat_tile(*cells, menu, {"FAV_STATS_PLAYED", std::to_string(f.played), played_sub_line(f), std::nullopt},
                  "Played");
    add_win_rate_cell(*cells, menu, f.win_rate);
    add_stat_tile(*cells, menu, goals_tile(menu, f), "Goals");
    add_cards_cell(*cells, menu, f);

    GridContainer* results = add_two_column_grid(*card, "Results");
    // Without a win, or a loss in the next box, the record still holds its defaults: "-" as the
    // score and an empty opponent line.
    add_result_box(*results, menu, "FAV_STATS_BIGGEST_WIN", f.biggest_win, true, "BiggestWin");
    add_result_box(*results, menu, "FAV_STATS_BIGGEST_LOSS", f.biggest_loss, false, "BiggestLoss");
}

void add_general_card(VBoxContainer& column, MainMenu& menu, const GeneralFigures& g) {
    VBoxContainer* card = add_stats_card(column, menu, "GeneralCard");
    add_upper_title(*card, menu, "STATS_GENERAL");

    auto* counts = card->make_child<GridContainer>(4, "Counts");
    counts->add_theme_constant_override("h_separation", 8);
    counts->set_mouse_filter(MouseFilter::Pass);
    // The total has no share to show, so its line under the value is empty and left out.
    add_figure_cell(*counts, menu, {"STATS_TOTAL", std::to_string(g.total), {}, std::nullopt}, "Total");
    // Each share is rounded down on its own, so the three need not add up to 100: one home win,
    // one away win and one draw show 33% each, 99 in all.
    add_figure_cell(*counts, menu,
                    {"STATS_HOME_W", std::to_string(g.home_wins), share(g.home_win_percent), std::nullopt}, "HomeWins");
    add_figure_cell(*counts, menu,
                    {"STATS_AWAY_W", std::to_string(g.away_wins), share(g.away_win_percent), std::nullopt}, "AwayWins");
    add_figure_cell(*counts, menu, {"STATS_DRAW", std::to_string(g.draws), share(g.draw_percent), std::nullopt},
                    "Draws");

    const std::string goals_word = menu.LANG("GOALS_SUFFIX");
    GridContainer* goals = add_two_column_grid(*card, "Goals");
    add_stat_tile(*goals, menu, {"STATS_TOTAL_GOALS", std::to_string(g.total_goals), goals_word, std::nullopt},
                  "TotalGoals");
    // The average arrives as finished text with one decimal: 7 goals in 3 matches read "2.3".
    add_stat_tile(*goals, menu,
                  {"STATS_AVG_GOALS", g.average_goals, goals_word + " / " + text_to_lower(menu.LANG("STATS_TOTAL")),
                   std::nullopt},
                  "AverageGoals");

    // No check for a missing match is needed here: general figures exist only with at least one
    // usable match, and the search for the most goals starts from the first one.
    add_wide_tile(*card, menu,
                  {"STATS_MOST_GOALS", match_line_text(g.most_goals),
                   text_format("(%d %s)", g.most_goals_sum, goals_word), std::nullopt},
                  "MostGoals");
    // Empty when every match was a draw, hence the dash. This looks at all stored matches, whoever
    // played, unlike the favourite's box.
    const std::string biggest = g.biggest_margin ? match_line_text(*g.biggest_margin) : "-";
    add_wide_tile(*card, menu, {"STATS_BIGGEST_WIN", biggest, {}, std::nullopt}, "BiggestWin");
}

void add_recent_card(VBoxContainer& column, MainMenu& menu, const std::vector<RecentRow>& rows) {
    VBoxContainer* card = add_stats_card(column, menu, "RecentCard");
    add_upper_title(*card, menu, "STATS_RECENT");
    // Rows arrive newest first and are drawn in that order.
    for (const RecentRow& row : rows) add_recent_row(*card, menu, row);
}

}  // namespace zf
