// The prize dialog: what it shows, how it pops in and breathes, and that only its own button
// closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "feature_world.h"

namespace zf::test {
namespace {

class PrizeDialog : public ::testing::Test {
protected:
    FeatureWorld world;
    MainMenu* menu = world.save_and_open_menu();

    Control* newest_part(const char* name) const {
        return FeatureWorld::inside<Control>(*world.newest("PrizeDialog"), name);
    }
};

TEST_F(PrizeDialog, ShowsItsTextsWithACloseButtonInThePlayersLanguage) {
    struct Case {
        const char* lang;
        const char* close;
    };
    const std::vector<Case> cases = {{"TR", "HARİKA!"}, {"ENG", "AWESOME!"},     {"ESP", "¡GENIAL!"},
                                     {"POR", "ÓTIMO!"}, {"ITA", "FANTASTICO!"}, {"XX", "HARİKA!"}};
    for (const Case& c : cases) {
        world.g->current_lang = c.lang;
        menu->_show_prize_dialog("TITLE", "+10 Coins", "Balance");
        EXPECT_EQ(FeatureWorld::texts(*world.newest("PrizeDialog")),
                  (std::vector<std::string>{"TITLE", "+10 Coins", "Balance", c.close}));
    }
    // An empty line shows no pill at all, not an empty one.
    menu->_show_prize_dialog("TITLE", "+10 Coins");
    EXPECT_EQ(newest_part("SubPill"), nullptr);
    EXPECT_NE(newest_part("CloseButton"), nullptr);
}

TEST_F(PrizeDialog, ItsPanelIsAtLeastNearlyTheScreensWidthUpTo500) {
    for (auto [screen_width, least] : {std::pair{400.0f, 368.0f}, std::pair{720.0f, 500.0f}}) {
        gui_set_viewport_size({screen_width, 1280});
        menu->_show_prize_dialog("TITLE", "+10 Coins");
        world.frames();
        EXPECT_FLOAT_EQ(newest_part("Panel")->custom_minimum_size().x, least);
        EXPECT_GE(newest_part("Panel")->size().x, least);
    }
}

TEST_F(PrizeDialog, PopsInWithGoalMusicAndBreathesUntilItsButtonClosesIt) {
    menu->_show_prize_dialog("TITLE", "+10 Coins", "Balance");
    Control* panel = newest_part("Panel");
    Control* coin = newest_part("Coin");
    EXPECT_FLOAT_EQ(panel->scale().x, 0.8f);
    EXPECT_FLOAT_EQ(panel->opacity(), 0.0f);
    ASSERT_NE(world.g->goal_music_player, nullptr);
    EXPECT_TRUE(world.g->goal_music_player->is_playing());

    world.seconds(0.45);
    EXPECT_NEAR(panel->scale().x, 1.0f, 0.01f);
    EXPECT_NEAR(panel->opacity(), 1.0f, 0.01f);
    // The coin grows to 1.06 over 1.2 s, shrinks to 0.96 over the next 1.2 s, and again.
    world.seconds(1.2 - 0.45);
    EXPECT_NEAR(coin->scale().x, 1.06f, 0.005f);
    world.seconds(1.2);
    EXPECT_NEAR(coin->scale().x, 0.96f, 0.005f);
    world.seconds(1.2);
    EXPECT_NEAR(coin->scale().x, 1.06f, 0.005f);

    // A second dialog stacks over the first; touches on the dimmer close neither.
    menu->_show_prize_dialog("SECOND", "+20 Coins");
    world.frames();
    world.tap({8, 8});
    EXPECT_EQ(world.count("PrizeDialog"), 2);
    world.tap(newest_part("CloseButton"));
    EXPECT_EQ(world.count("PrizeDialog"), 1);
    EXPECT_EQ(FeatureWorld::texts(*world.newest("PrizeDialog")).front(), "TITLE");
    world.tap(newest_part("CloseButton"));
    EXPECT_EQ(world.count("PrizeDialog"), 0);
}

}  // namespace
}  // namespace zf::test
