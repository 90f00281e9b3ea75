// The statistics page as the player sees it: which cards show, the favourite's figures in
// their words and colours, the recent rows, and where its buttons lead.
#include <gtest/gtest.h>

#include "feature_world.h"
#include "support/match_records.h"

namespace zf::test {
namespace {

// Drives the real menu. A test sets language, favourite and history on world.g first and calls
// show_stats() afterwards, because the page takes its content from there when it is built.
class StatsPageTest : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = nullptr;

    void SetUp() override {
        menu = world.open_menu();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use menu
        // without checking it.
        ASSERT_NE(menu, nullptr);
        // The expected captions are English; a test for another language changes this before it
        // shows the page.
        world.g->current_lang = "ENG";
    }
    // Switches to the statistics tab, which builds the page afresh.
    Control* show_stats() {
        menu->_switch_tab(0, true);
        world.frames(2);
        return page();
    }
    // Looked up afresh on each call, because a switch of tabs rebuilds the page and a pointer kept
    // from before would be out of date.
    Control* page() const { return dynamic_cast<Control*>(menu->tabs_hbox->child(0)); }
    // Gives null for a card that is not shown, which is how the tests check for absence.
    Node* card(const std::string& name) const { return page()->get_node("Body/Scroll/Cards/" + name); }
    // A missing label comes back as a readable message, so the comparison fails with the path in
    // it. The card itself must be on the page.
    std::string text(const std::string& card_name, const std::string& path) const {
        auto* label = card(card_name)->get_node_as<Label>("Column/" + path);
        return label ? label->text() : "(no label at " + path + ")";
    }
    // Unlike text(), this needs the label to exist, so it is used on paths whose text was checked
    // just before.
    Color colour(const std::string& card_name, const std::string& path) const {
        return card(card_name)->get_node_as<Label>("Column/" + path)->theme_color("font_color");
    }
};

TEST_F(StatsPageTest, EmptyHistoryWithoutFavouriteShowsBothPrompts) {
    show_stats();
    EXPECT_NE(card("ChooseFavouriteCard"), nullptr);
    EXPECT_NE(card("NoMatchesCard"), nullptr);
    EXPECT_EQ(card("GeneralCard"), nullptr);
    EXPECT_EQ(card("RecentCard"), nullptr);
    EXPECT_EQ(card("ChooseFavouriteCard")->index_in_parent(), 0);
    EXPECT_EQ(menu->stats_scroll.get(), page()->get_node("Body/Scroll"));

    for (const char* button :
         {"ChooseFavouriteCard/Column/ChooseFavouriteButton", "NoMatchesCard/Column/StartMatchButton"}) {
        // Each tap leaves the menu on tab 1, so the statistics page has to be shown again before
        // the next button can be found.
        show_stats();
        world.tap(page()->get_node_as<Control>(std::string("Body/Scroll/Cards/") + button));
        EXPECT_EQ(menu->current_tab, 1) << button << " leads to team selection";
        EXPECT_EQ(world.engine->current_screen(), menu) << "and starts no match";
    }
}

TEST_F(StatsPageTest, FavouriteWithoutMatchesShowsZerosAndDashes) {
    world.g->favorite_team = "GALATA FK";
    // The single match is between two other teams, so the favourite card is there but has nothing
    // to count.
    world.g->match_history = {match_record("FENER FK", "KARTAL", 2, 1)};
    show_stats();
    EXPECT_EQ(text("FavouriteCard", "Title"), "GALATA FK STATS");
    // With no matches the whole form row is left out, not drawn empty.
    EXPECT_EQ(card("FavouriteCard")->get_node("Column/Form"), nullptr);
    EXPECT_EQ(text("FavouriteCard", "Cells/Played/Column/Value"), "0");
    EXPECT_EQ(text("FavouriteCard", "Cells/Played/Column/SubLine"), "0W • 0D • 0L");
    EXPECT_EQ(text("FavouriteCard", "Cells/WinRate/Column/Value"), "%0");
    EXPECT_EQ(text("FavouriteCard", "Cells/Goals/Column/Value"), "0 / 0");
    // A difference of zero still carries a plus sign, but it is white and not the green of a
    // positive one.
    EXPECT_EQ(text("FavouriteCard", "Cells/Goals/Column/SubLine"), "Diff: +0");
    EXPECT_EQ(colour("FavouriteCard", "Cells/Goals/Column/SubLine"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(text("FavouriteCard", "Cells/Cards/Column/CleanSheets"), "0 Clean Sheets");
    EXPECT_EQ(text("FavouriteCard", "Results/BiggestWin/Column/Score"), "-");
    // The opponent's label is not created at all when there is no such result, so the lookup gives
    // null.
    EXPECT_EQ(card("FavouriteCard")->get_node("Column/Results/BiggestLoss/Column/Opponent"), nullptr);
}

TEST_F(StatsPageTest, LongHistoryFillsEveryCard) {
    Global& g = *world.g;
    g.favorite_team = "GALATA FK";
    for (int i = 0; i < 29; ++i) g.match_history.push_back(match_record("GALATA FK", "FENER FK", 2, 0));
    for (int i = 0; i < 21; ++i) g.match_history.push_back(match_record("KARTAL", "GALATA FK", 3, 1));
    // Newest of all and without the favourite: it counts in the general figures and the recent
    // rows but leaves the favourite's 29 of 50 at 58 percent.
    g.match_history.push_back(match_record("BORDO", "MAVI", 0, 2));
    show_stats();
    EXPECT_EQ(text("FavouriteCard", "Cells/WinRate/Column/Value"), "%58");
    // Scored are 29 * 2 + 21 * 1 = 79 and conceded 21 * 3 = 63, which leaves +16.
    EXPECT_EQ(text("FavouriteCard", "Cells/Goals/Column/SubLine"), "Diff: +16");
    EXPECT_EQ(colour("FavouriteCard", "Cells/Goals/Column/SubLine"), (Color::rgba8(75, 235, 130)));
    // The favourite lost these matches 3 - 1 away, and the tile puts its own goal first.
    EXPECT_EQ(text("FavouriteCard", "Results/BiggestLoss/Column/Score"), "1 - 3");
    EXPECT_EQ(text("FavouriteCard", "Results/BiggestLoss/Column/Opponent"), "vs KARTAL");
    EXPECT_EQ(card("FavouriteCard")->get_node("Column/Form")->child_count(), 2 + 5)
        << "the caption, a gap and five badges";
    EXPECT_EQ(text("GeneralCard", "Counts/Total/Column/Value"), "51");
    // The 29 wins of the favourite and the 21 of KARTAL were all at home, so 50 of 51 is 98.04
    // percent. The sign follows the number here, while the win rate has it in front.
    EXPECT_EQ(text("GeneralCard", "Counts/HomeWins/Column/SubLine"), "98%") << "50 of 51, rounded down";
    // 58 + 84 + 2 = 144 goals in 51 matches are 2.82.
    EXPECT_EQ(text("GeneralCard", "Goals/AverageGoals/Column/Value"), "2.8");
    EXPECT_EQ(text("GeneralCard", "Goals/AverageGoals/Column/SubLine"), "Goals / total matches");

    Node* recent = card("RecentCard")->get_node("Column");
    ASSERT_EQ(recent->child_count(), 1 + 5) << "the title and five rows";
    // The path finds the first row, which is the newest match. Neither of its teams is the
    // favourite, so the name keeps the plain white.
    auto* newest = recent->get_node_as<Label>("Match/Team");
    EXPECT_EQ(newest->text(), "BORDO");
    EXPECT_EQ(newest->theme_color("font_color"), menu->white);
    const std::vector<Node*> groups = world.engine->group_members("ThemeStatValueNodes");
    EXPECT_EQ(groups.size(), 11u) << "the values of every tile and figure cell and the win rate";
}

TEST_F(StatsPageTest, TurkishPageUsesTurkishLetters) {
    world.g->current_lang = "TR";
    world.g->favorite_team = "GALATA FK";
    // The win is older than the draw, so it takes the first badge of the form.
    world.g->match_history = {match_record("GALATA FK", "FENER FK", 1, 0), match_record("GALATA FK", "B", 1, 1)};
    show_stats();
    EXPECT_EQ(text("FavouriteCard", "Cells/Played/Column/SubLine"), "1G • 1B • 0M");
    // G marks a win in Turkish, where the English page has W.
    EXPECT_EQ(text("FavouriteCard", "Form/Badge/Letter"), "G");
}

TEST_F(StatsPageTest, EverySwitchRebuildsFromTheStoredHistory) {
    show_stats();
    ASSERT_NE(card("NoMatchesCard"), nullptr);
    // Added while the empty page is already built; only a rebuild on returning to the tab can
    // bring it into view.
    world.g->match_history.push_back(match_record("A", "B", 1, 0));
    menu->_switch_tab(1, true);
    show_stats();
    EXPECT_EQ(card("NoMatchesCard"), nullptr);
    EXPECT_NE(card("RecentCard"), nullptr);
}

TEST_F(StatsPageTest, TrophyButtonOpensTheLeaderboard) {
    show_stats();
    world.tap(page()->get_node_as<Control>("Body/Header/RightRoom/LeaderboardButton"));
    // The leaderboard opens as an overlay inside the menu, so it is looked for under the menu and
    // not on the statistics page.
    EXPECT_NE(menu->find_child("LeaderboardOverlay"), nullptr);
}

}  // namespace
}  // namespace zf::test
