// The favourite buttons: making a team the favourite at once or after a confirmation, the
// goal total counted again from the match history, and the gold look that follows.
#include <gtest/gtest.h>

#include <string>

#include "menu_world.h"
#include "state/content/teams.h"

namespace zf::test {
namespace {

class FavoriteTeamTest : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = nullptr;

    // The language is set and stored before the menu opens, because the tests compare the English
    // button texts. Until this has run, menu is null.
    void SetUp() override {
        world.g->current_lang = "ENG";
        world.g->save_progression();
        menu = world.open_menu();
    }
    std::string fav_text(const Handle<Button>& button) const {
        // A button without its label yields an empty text, so the comparison fails instead of the
        // test crashing on a null pointer.
        auto* label = button->get_node_as<Label>("Text");
        return label ? label->text() : std::string();
    }
    Control* dialog(const std::string& path = {}) const {
        Node* dimmer = menu->find_child("FavConfirm");
        // A closed dialog can stay in the tree until its deletion is carried out, so one that is
        // queued already counts as gone.
        if (!dimmer || dimmer->is_queued_for_deletion()) return nullptr;
        // Without a path this returns the dimmer itself, which is enough to ask whether the dialog
        // is open.
        return path.empty() ? dynamic_cast<Control*>(dimmer) : dimmer->get_node_as<Control>("Centre/Panel/Column/" + path);
    }
};

TEST_F(FavoriteTeamTest, WithoutAFavouriteTheFirstPressMakesItAtOnce) {
    EXPECT_EQ(fav_text(menu->fav_h_btn), "Make Favorite");
    EXPECT_FALSE(menu->fav_h_btn->disabled());
    world.tap(menu->fav_h_btn.get());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(world.g->favorite_team, "GALATA FK");
    // The press both changes the shared state and writes the profile, with no separate save.
    EXPECT_EQ(world.saved_profile()["favorite_team"], "GALATA FK");
    EXPECT_EQ(fav_text(menu->fav_h_btn), "Your Favorite");
    EXPECT_TRUE(menu->fav_h_btn->disabled());
    EXPECT_EQ(fav_text(menu->fav_a_btn), "Make Favorite");

    // Both columns on the favourite: both gold and disabled.
    world.g->away_team_name = "GALATA FK";
    // The away name was changed directly in the shared state, so the columns have to be filled
    // again before the button can follow it.
    menu->populate_teams();
    world.frames();
    EXPECT_TRUE(menu->fav_a_btn->disabled());
    EXPECT_EQ(fav_text(menu->fav_a_btn), "Your Favorite");
}

TEST_F(FavoriteTeamTest, ReplacingTheFavouriteAsksFirstAndCountsTheGoalsAgain) {
    // Two teams that share a short code count as one team in the records.
    const TeamRecord* target = nullptr;
    const TeamRecord* twin = nullptr;
    for (const TeamRecord& a : teams())
        for (const TeamRecord& b : teams())
            if (!target && a.name != b.name && a.short_code == b.short_code) target = &a, twin = &b;
    ASSERT_NE(twin, nullptr);
    world.g->away_team_name = target->name;
    // The target scores 2 and 3 in the first two matches and its twin 4 in the third, 9 in all.
    // GALATA FK scores 1 and 0. The third entry names its scores score_h and score_a, so both
    // spellings have to be counted.
    world.g->match_history = {
        ValueMap{{"home", target->name}, {"away", "GALATA FK"}, {"home_score", 2.0}, {"away_score", 1.0}},
        ValueMap{{"home", "GALATA FK"}, {"away", target->name}, {"home_score", 0.0}, {"away_score", 3.0}},
        ValueMap{{"home", twin->name}, {"away", "ORMAN FC"}, {"score_h", 4.0}, {"score_a", 0.0}},
    };
    menu->populate_teams();
    world.g->favorite_team = "GALATA FK";
    // Setting the favourite directly leaves the goal total behind, so it is counted here and
    // saved. The file text taken next is then a true baseline for the cancel check.
    world.g->recalculate_favorite_team_goals();
    world.g->save_progression();
    const std::string file_before = world.saved_profile().to_text();

    world.tap(menu->fav_a_btn.get());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog("Question")->get_node_as<Label>(".")->text(),
              "Are you sure you want to change your favorite team to \"" + target->name + "\"?");
    world.tap(dialog("Buttons/CancelButton"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(world.g->favorite_team, "GALATA FK");
    EXPECT_EQ(world.g->favorite_team_goals_scored, 1);
    // Cancelling must leave the whole stored profile as it was, not just the favourite's name.
    EXPECT_EQ(world.saved_profile().to_text(), file_before);

    world.tap(menu->fav_a_btn.get());
    // The tabs still follow the arrow keys beneath the dialog.
    world.engine->push_event(InputEvent::key_down(Key::Right));
    world.frames();
    EXPECT_EQ(menu->current_tab, 2);
    ASSERT_NE(dialog(), nullptr);
    world.tap(dialog("Buttons/ConfirmButton"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(world.g->favorite_team, target->name);
    // 2 + 3 + 4 from the history above, replacing the old total of 1 and not adding to it.
    EXPECT_EQ(world.g->favorite_team_goals_scored, 9);
    EXPECT_EQ(world.saved_profile()["favorite_team"], target->name);
    EXPECT_EQ(world.saved_profile()["favorite_team_goals_scored"], 9);
    EXPECT_EQ(fav_text(menu->fav_a_btn), "Your Favorite");
    EXPECT_EQ(fav_text(menu->fav_h_btn), "Make Favorite");
}

}  // namespace
}  // namespace zf::test
