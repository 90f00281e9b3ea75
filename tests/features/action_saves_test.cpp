// What the menu's rewards write: each player action reaches the progression file in one
// write holding all of it (a run stopped at any moment keeps the whole action or none of
// it), and a spin whose save failed survives the next menu's reload until a save works.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "feature_world.h"
#include "features/wheel_spins.h"
#include "support/child_process.h"
#include "support/file_writes.h"

namespace zf::test {
namespace {

constexpr const char* PROGRESSION = "progression.json";

Button* spin_button(const FeatureWorld& world) { return world.newest<Button>("SpinButton"); }

TEST(ActionSaves, EveryRewardIsOneWriteOfTheProgressionFileHoldingAllOfIt) {
    FeatureWorld world;
    Global& g = *world.g;
    g.current_lang = "ENG";
    ValueList& quests = g.daily_quests;
    ASSERT_EQ(quests.size(), 3u);
    quests[2].set("progress", quests[2]["target"]);  // the last card's quest is finished
    MainMenu& menu = *world.save_and_open_menu();
    FolderWrites writes(world.user.path());
    ASSERT_TRUE(writes.watching());

    struct Action {
        const char* what;
        std::function<void()> act;
    };
    // A spin runs on to its prize dialog, closed: nothing after the press writes again.
    auto spin_to_the_end = [&] {
        world.tap(spin_button(world));
        world.seconds(3.6);
        world.tap(FeatureWorld::inside<Button>(*world.newest("PrizeDialog"), "CloseButton"));
    };
    const std::vector<Action> actions = {
        {"the free spin", spin_to_the_end},
        {"a video watched for a spin", [&] { world.tap(spin_button(world)); }},  // it pays at once
        {"the video's spin",
         [&] {
             world.seconds(1);
             spin_to_the_end();
         }},
        {"a quest claimed",
         [&] {
             world.newest("LuckyWheel")->queue_free();
             menu._open_daily_quests();
             world.frames();
             world.tap(world.newest<Button>("ClaimButton"));
             world.frames();
         }},
        {"a video watched for coins", [&] { menu._show_admob_rewarded(); }},
    };
    menu._open_lucky_wheel();
    world.frames();
    writes.take(PROGRESSION);
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        const int64_t coins_before = g.ad_credits;
        action.act();
        EXPECT_EQ(writes.take(PROGRESSION), 1);
        const Value stored = world.saved_profile();
        EXPECT_EQ(stored["ad_credits"], g.ad_credits);
        EXPECT_EQ(stored["lucky_wheel_free_spins_used"], g.lucky_wheel_free_spins_used);
        EXPECT_EQ(stored["lucky_wheel_pending_ad_spins"], g.lucky_wheel_pending_ad_spins);
        EXPECT_EQ(stored["lucky_wheel_ad_spins_used"], g.lucky_wheel_ad_spins_used);
        EXPECT_EQ(stored["daily_quests"], Value(g.daily_quests));
        EXPECT_EQ(stored["last_rewarded_ad_time"], g.last_rewarded_ad_time);
        if (std::string(action.what) != "a video watched for a spin") {
            EXPECT_GT(g.ad_credits, coins_before);
        }
    }
    EXPECT_EQ(g.lucky_wheel_free_spins_used, 1);
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 1);
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 0);
}

TEST(ActionSaves, ASpinWhoseSaveFailedSurvivesTheNextMenuAndTheNextSaveWritesIt) {
    run_in_child([] {
        FeatureWorld world;
        Global& g = *world.g;
        g.current_lang = "ENG";
        g.ad_credits = 1000;
        MainMenu* menu = world.save_and_open_menu();

        set_disk_full(true);
        menu->_open_lucky_wheel();
        world.frames();
        world.tap(spin_button(world));
        world.seconds(3.6);
        const int64_t balance = g.ad_credits;
        EXPECT_GT(balance, 1000);
        EXPECT_TRUE(world.shows("Current Balance: " + std::to_string(balance) + " Coins"));
        EXPECT_TRUE(world.console.has_line_starting("[Global] Progress could not be saved: progression.json"));
        EXPECT_EQ(world.saved_profile()["ad_credits"], 1000);

        // Back from a match: a new menu, which reloads the files as it opens.
        menu = world.open_menu();
        EXPECT_EQ(g.ad_credits, balance);
        EXPECT_TRUE(world.console.has_line_starting("[Global] progression.json not reloaded"));
        menu->_open_lucky_wheel();
        world.frames();
        EXPECT_EQ(spin_button(world)->text(), "WATCH AD & SPIN") << "the free spin is not offered again";

        // Room again: the next save (here a video's coins) writes the spin too.
        set_disk_full(false);
        world.newest("LuckyWheel")->queue_free();
        menu->_show_admob_rewarded();
        const Value stored = world.saved_profile();
        EXPECT_EQ(stored["ad_credits"], balance + 50);
        EXPECT_EQ(stored["lucky_wheel_free_spins_used"], 1);
        EXPECT_TRUE(world.console.has_line_starting("[Global] Progress saved again"));
    });
}

}  // namespace
}  // namespace zf::test
