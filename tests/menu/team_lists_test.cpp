// The team-selection page as a player uses it: league filters, search fields, picking a
// team and RANDOM, all saved at once.
#include <gtest/gtest.h>

#include <set>

#include "menu/league_filter.h"
#include "menu_world.h"
#include "state/content/teams.h"

namespace zf::test {
namespace {

// Works the team-selection page by taps and typed text, then compares the two lists, the headers,
// the text colours and the saved profile. A team's button is found by its node name, which is the
// team's name, so a null result means that the list does not show the team. Filter and search
// narrow what a list shows, while the chosen team lives in the game state and stays in the header
// even when its row is gone. Row 0 of a filter lists everyone, row 1 the Turkish league and row 2
// the national sides.
Button* team_button(const VBoxContainer& list, const std::string& name) {
    return list.get_node_as<Button>(name);
}

Color text_colour(const Button& button) { return button.theme_color("font_color"); }

// Picks a row of a league filter as a player does: open the list, press the row.
void choose_row(MenuWorld& world, DropDown& filter, int row) {
    world.tap(&filter);
    // ASSERT_TRUE needs a function that returns void. A failure leaves this helper alone, so the
    // calling test still goes on to its own checks.
    ASSERT_TRUE(filter.popup()->is_open());
    world.tap(filter.popup()->global_transform().apply(filter.popup()->item_rect(row)).center());
}

class TeamLists : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = world.open_menu();
};

TEST_F(TeamLists, AFirstStartListsTheTurkishLeagueWithTheDefaultPairingHighlighted) {
    EXPECT_EQ(menu->league_dropdown_home->selected(), 1);
    EXPECT_EQ(menu->league_dropdown_away->selected(), 1);
    const std::vector<std::string> turkish = list_texts(*menu->home_list);
    // The sizes 22, 46 and 232 in these tests follow from the team table and change with it.
    EXPECT_EQ(turkish.size(), 22u);
    EXPECT_EQ(list_texts(*menu->away_list), turkish);
    EXPECT_EQ(header_text(*menu->home_lbl), "GALATA FK");
    EXPECT_EQ(header_text(*menu->away_lbl), "FENER FK");
    const Color accent = menu->active_theme->accent;
    EXPECT_EQ(text_colour(*team_button(*menu->home_list, "GALATA FK")), accent);
    EXPECT_EQ(text_colour(*team_button(*menu->home_list, "FENER FK")), Color(1, 1, 1, 1));
    EXPECT_EQ(text_colour(*team_button(*menu->away_list, "FENER FK")), accent);
}

TEST_F(TeamLists, AFilterRowListsItsLeagueAndIsKeptForTheRun) {
    choose_row(world, *menu->league_dropdown_home, 2);  // national sides
    EXPECT_EQ(list_texts(*menu->home_list).size(), 46u);
    EXPECT_EQ(list_texts(*menu->away_list).size(), 22u);
    // The row is kept in the game state, not in the menu, so the menu opened below can start from
    // it.
    EXPECT_EQ(world.g->last_selected_league_home, 2);
    choose_row(world, *menu->league_dropdown_away, 0);  // "Select League..." lists everyone
    EXPECT_EQ(list_texts(*menu->away_list).size(), 232u);

    // A new visit shows the same rows and an empty search.
    menu = world.open_menu();
    EXPECT_EQ(menu->league_dropdown_home->selected(), 2);
    EXPECT_EQ(menu->league_dropdown_away->selected(), 0);
    EXPECT_EQ(list_texts(*menu->home_list).size(), 46u);
    EXPECT_TRUE(menu->search_bar_home->text().empty());
}

TEST_F(TeamLists, TypingInOneSearchFieldFiltersThatSideOnly) {
    const std::vector<std::string> away_before = list_texts(*menu->away_list);
    world.tap(menu->search_bar_home.get());
    world.type("İkon");
    // The match ignores case: the typed "kon" finds "KON" in the name, and the dotted capital
    // stands as typed.
    EXPECT_EQ(list_texts(*menu->home_list), std::vector<std::string>{"İKONİON FK"});
    EXPECT_EQ(list_texts(*menu->away_list), away_before);
    // Typing adds to the field, which now holds "İkonzz" and matches no team.
    world.type("zz");
    EXPECT_TRUE(list_texts(*menu->home_list).empty());
    // Header and preview still show the chosen team.
    EXPECT_EQ(header_text(*menu->home_lbl), "GALATA FK");
}

TEST_F(TeamLists, PickingATeamSavesItAndMovesTheHighlight) {
    world.g->home_selected = false;
    world.tap(team_button(*menu->away_list, "GALATA FK"));
    world.frames();
    EXPECT_EQ(world.g->away_team_name, "GALATA FK");
    EXPECT_TRUE(world.g->away_selected);
    EXPECT_EQ(world.saved_profile()["away_team_name"].as_string(), "GALATA FK");
    EXPECT_EQ(header_text(*menu->away_lbl), "GALATA FK");
    // The same team on both sides is highlighted in both lists.
    const Color accent = menu->active_theme->accent;
    // Buttons are looked up again by name for each check, so the test holds whether a pick
    // recolours the rows or rebuilds them.
    EXPECT_EQ(text_colour(*team_button(*menu->away_list, "GALATA FK")), accent);
    EXPECT_EQ(text_colour(*team_button(*menu->home_list, "GALATA FK")), accent);
    EXPECT_EQ(text_colour(*team_button(*menu->away_list, "FENER FK")), Color(1, 1, 1, 1));
}

TEST_F(TeamLists, RandomPicksFromEveryTeamWhateverTheFilterShows) {
    std::set<std::string> outside_list;
    // 22 of the 232 teams are in the Turkish league. If picks are even, the chance that 40 of them
    // all stay inside it is (22/232)^40, practically nil, so outside_list cannot stay empty by bad
    // luck.
    for (int press = 0; press < 40; ++press) {
        world.tap(menu->rand_h_btn.get());
        const std::string picked = world.g->home_team_name;
        ASSERT_NE(find_team(picked), nullptr);
        EXPECT_EQ(world.saved_profile()["home_team_name"].as_string(), picked);
        EXPECT_EQ(header_text(*menu->home_lbl), picked);
        if (team_league(picked) != "TURKEY") {
            outside_list.insert(picked);
            // The header shows the pick although the filtered list has no row for it.
            EXPECT_EQ(team_button(*menu->home_list, picked), nullptr);
        }
    }
    EXPECT_FALSE(outside_list.empty());
    EXPECT_EQ(menu->league_dropdown_home->selected(), 1);  // the filter is left alone
}

TEST_F(TeamLists, TheFavouriteIsGoldUnlessItIsTheChosenTeam) {
    world.g->favorite_team = "FENER FK";
    // The favourite was changed in memory alone, so the lists are filled again to take up the new
    // colours. FENER FK is the away side's choice, so there the accent wins over gold.
    menu->populate_teams();
    const Color gold = Color::rgba8(255, 215, 0);
    EXPECT_EQ(text_colour(*team_button(*menu->home_list, "FENER FK")), gold);
    EXPECT_EQ(text_colour(*team_button(*menu->away_list, "FENER FK")), menu->active_theme->accent);
}

}  // namespace
}  // namespace zf::test
