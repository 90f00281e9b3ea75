// From the match's back button the loading card leads to the menu; the menu's start button
// leads back to the match with the pairing chosen there.
#include <gtest/gtest.h>

#include "match/match_screen.h"
#include "menu_world.h"

namespace zf::test {
namespace {

TEST(MenuAndMatch, TheLoadingCardCarriesThePlayerBetweenMenuAndMatch) {
    MenuWorld world;
    world.engine->register_screen("match", [] { return make_match_screen(); });
    world.engine->change_screen("match");
    world.seconds(2);  // past the intro, whose overlay takes the touches
    auto* match = dynamic_cast<MatchScreen*>(world.engine->current_screen());
    ASSERT_NE(match, nullptr);
    world.tap(match->abandon_btn.get());
    ASSERT_TRUE(match->abandon_btn->disabled()) << "the back button was not pressed";
    ASSERT_TRUE(world.engine->step_until([&] { return world.menu() && world.menu()->start_match_btn.alive(); }, 120));
    MainMenu* menu = world.menu();
    // The card fades out over the menu before the menu can be pressed.
    world.engine->step_until([&] { return !world.g->loading_card().is_transitioning(); }, 120);
    world.frames();
    world.tap(menu->away_list->get_node_as<Button>("KARAKARTAL SK"));
    world.tap(menu->start_match_btn.get());
    ASSERT_TRUE(world.engine->step_until([&] { return world.engine->current_screen_path() == "match"; }, 120));
    match = dynamic_cast<MatchScreen*>(world.engine->current_screen());
    ASSERT_NE(match, nullptr);
    world.frames();
    EXPECT_EQ(match->ball1->current_team_name, "GALATA FK");
    EXPECT_EQ(match->ball2->current_team_name, "KARAKARTAL SK");
}

}  // namespace
}  // namespace zf::test
