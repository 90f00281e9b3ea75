// Rewarded videos in the menu: the cooldown, the absent service paying at once, and every
// event of the advertising service, driven through the scriptable double.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "build_settings.h"
#include "feature_world.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

// Plays the menu's rewarded videos by calling its handlers directly, then checks the coins, the
// saved profile, the console log and the newest prize dialog. The base fixture has no advertising
// service, so a press pays within the call itself. The derived fixture installs a scriptable
// double, and there a video is loaded, shown and paid only as the test fires each event. Both
// fixtures share one world and its state g, which save_and_open_menu writes to the profile before
// the menu reads it back. A paid video for coins stamps last_rewarded_ad_time, so a test that
// wants another payment must clear that time or move the clock.
class RewardedVideos : public ::testing::Test {
protected:
    FeatureWorld world;
    // A reference into world, so world must stay declared before it: members are initialised in
    // the order of declaration.
    Global& g = *world.g;

    // The newest prize dialog's title, amount and balance line; empty when none is open.
    std::vector<std::string> prize_dialog() const {
        Control* dialog = world.newest("PrizeDialog");
        if (!dialog) return {};
        std::vector<std::string> lines;
        // A missing part is skipped, not replaced by an empty string, so later lines would move
        // up. Callers therefore compare the whole vector or check its size before they index it.
        for (const char* part : {"Title", "Amount", "Sub"})
            if (auto* label = FeatureWorld::inside<Label>(*dialog, part)) lines.push_back(label->text());
        return lines;
    }
};

// --- Without the advertising service (desktop and browser) ---------------------------------

TEST_F(RewardedVideos, WithoutTheServiceAVideoPaysAtOnceAndStartsTheCooldown) {
    g.current_lang = "ENG";
    // A balance other than zero shows that the payment is added: 100 + 50 = 150.
    g.ad_credits = 100;
    MainMenu& menu = *world.save_and_open_menu();
    menu._show_admob_rewarded();

    EXPECT_EQ(g.ad_credits, 150);
    EXPECT_DOUBLE_EQ(g.last_rewarded_ad_time, MENU_NOON);
    // Read back from the saved profile, so a payment held only in memory would fail here.
    EXPECT_EQ(world.saved_profile()["ad_credits"], 150);
    EXPECT_EQ(world.saved_profile()["last_rewarded_ad_time"], MENU_NOON);
    EXPECT_EQ(prize_dialog(),
              (std::vector<std::string>{"CONGRATULATIONS!", "+50 Coins", "Current Balance: 150 Coins"}));
    EXPECT_TRUE(world.console.has("AdMob not loaded. Mocking reward +50 credits."));
}

TEST_F(RewardedVideos, APressDuringTheCooldownShowsTheWaitAndPaysNothing) {
    g.current_lang = "ENG";
    MainMenu& menu = *world.save_and_open_menu();
    struct Case {
        double after_paid;  // seconds from the paid video to the press; negative: clock set back
        const char* toast;
    };
    // The wait left is 600 s less the time since the paid video, with fractions dropped: 2.5 s
    // leaves 597.5, shown as 09:57. A clock set back by 3599.5 s would give 4199.5, which is cut
    // to 600.
    const std::vector<Case> cases = {
        {2.5, "Please wait: 09:57"},
        {595.0, "Please wait: 00:05"},
        {-3600.0 + 0.5, "Please wait: 10:00"},  // a clock set back waits no longer than the cooldown
    };
    for (const Case& c : cases) {
        g.last_rewarded_ad_time = MENU_NOON;
        g.ad_credits = 10;
        world.clock.set_unix_time(MENU_NOON + c.after_paid);
        menu._show_admob_rewarded();
        EXPECT_TRUE(world.shows(c.toast)) << c.toast;
        EXPECT_EQ(g.ad_credits, 10);
    }
    // None of the three refused presses may have opened a dialog.
    EXPECT_EQ(world.count("PrizeDialog"), 0);
    // Exactly 600 s after the paid video the next one pays.
    world.clock.set_unix_time(MENU_NOON + 600);
    // The limit is inclusive: with 600 s gone nothing is left to wait, and 10 + 50 = 60.
    menu._show_admob_rewarded();
    EXPECT_EQ(g.ad_credits, 60);
}

TEST_F(RewardedVideos, AStoredVideoTimeOutOfRangeWaitsAtMostTheWholeCooldown) {
    g.current_lang = "ENG";
    constexpr double LARGEST = std::numeric_limits<double>::max();
    struct Case {
        double stored;
        const char* button;
        const char* toast;  // nullptr: the video pays
    };
    // Stored times at both ends of what a double holds. A wait near 1e308 s fits no integer type,
    // so it has to be capped at 600 before minutes and seconds are taken from it. A time far in
    // the past means the cooldown is long over.
    const std::vector<Case> cases = {
        {1e308, "⏳ 10:00", "Please wait: 10:00"},
        {LARGEST, "⏳ 10:00", "Please wait: 10:00"},
        {MENU_NOON + 365 * 86400.0, "⏳ 10:00", "Please wait: 10:00"},  // a year ahead
        {-1e308, "WATCH VIDEO (+50 Coins)", nullptr},
        {-LARGEST, "WATCH VIDEO (+50 Coins)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        g.last_rewarded_ad_time = c.stored;
        g.ad_credits = 10;
        // Signed into the file, which the menu reads back as it opens.
        MainMenu& menu = *world.save_and_open_menu();
        // The extreme value must survive saving unchanged, or the rest of the round would test
        // some other time.
        EXPECT_EQ(world.saved_profile()["last_rewarded_ad_time"], c.stored);
        menu._switch_tab(2, true);
        world.frames(2);
        auto* shop = dynamic_cast<Control*>(menu.tabs_hbox->child(2));
        // Read before the press, because a video that pays starts a new cooldown. The button and
        // the toast must agree on the wait.
        EXPECT_EQ(shop->get_node_as<Button>("Body/Scroll/Cards/Rewards/WatchVideoButton")->text(), c.button);
        menu._show_admob_rewarded();
        if (c.toast) {
            EXPECT_TRUE(world.shows(c.toast));
            EXPECT_EQ(g.ad_credits, 10);
        } else {
            EXPECT_EQ(g.ad_credits, 60);
        }
    }
}

TEST_F(RewardedVideos, WithoutTheServiceTheWheelVideoGrantsItsSpinBeforeReturning) {
    MainMenu& menu = *world.save_and_open_menu();
    int continuation_runs = 0;
    // True tells the caller that the spin is granted or a video is showing; false, as the tests
    // with the service show, means no video was ready.
    EXPECT_TRUE(menu._show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
    EXPECT_EQ(continuation_runs, 1);
    // The purpose and the stored callback are both cleared, so a later reward for coins cannot run
    // this continuation again.
    EXPECT_EQ(menu.active_reward_purpose, "general");
    EXPECT_FALSE(menu.wheel_on_reward_callback);
    EXPECT_TRUE(world.console.has("[AdMob] Rewarded ad fallback for Lucky Wheel..."));
    EXPECT_EQ(g.ad_credits, 0);
    EXPECT_EQ(world.count("PrizeDialog"), 0);
}

TEST_F(RewardedVideos, WheelVideosNeitherNeedNorRestartTheCooldown) {
    MainMenu& menu = *world.save_and_open_menu();
    menu._show_admob_rewarded();  // coins: the cooldown runs
    EXPECT_TRUE(menu._show_admob_rewarded_for_wheel([] {}));
    // Still the stamp of the coin video; the wheel video was let through during the cooldown and
    // left it alone.
    EXPECT_DOUBLE_EQ(g.last_rewarded_ad_time, MENU_NOON);

    // And the reverse: after a wheel video a video for coins is available at once.
    g.last_rewarded_ad_time = 0;
    EXPECT_TRUE(menu._show_admob_rewarded_for_wheel([] {}));
    menu._show_admob_rewarded();
    // Two coin videos at 50 each make 100; the two wheel videos add nothing.
    EXPECT_EQ(g.ad_credits, 100);
}

TEST_F(RewardedVideos, ThePrizeDialogSpeaksThePlayersLanguageAndTurkishOtherwise) {
    MainMenu& menu = *world.save_and_open_menu();
    struct Case {
        const char* lang;
        const char* title;
        const char* prefix;
    };
    // Four languages have texts of their own. ITA and DE are here to show that the others get the
    // Turkish ones.
    const std::vector<Case> cases = {
        {"TR", "TEBRİKLER!", "Güncel Bakiye: "},    {"ENG", "CONGRATULATIONS!", "Current Balance: "},
        {"ESP", "¡FELICITACIONES!", "Saldo Actual: "}, {"POR", "PARABÉNS!", "Saldo Atual: "},
        {"ITA", "TEBRİKLER!", "Güncel Bakiye: "},   {"DE", "TEBRİKLER!", "Güncel Bakiye: "},
    };
    for (const Case& c : cases) {
        g.current_lang = c.lang;
        // Without this the cooldown would refuse each case after the first, and prize_dialog would
        // read the previous language's dialog.
        g.last_rewarded_ad_time = 0;
        menu._show_admob_rewarded();
        const std::vector<std::string> dialog = prize_dialog();
        ASSERT_EQ(dialog.size(), 3u) << c.lang;
        EXPECT_EQ(dialog[0], c.title);
        // The balance grows by 50 a case, so the expected number comes from g. The space after it
        // makes the whole number match: "50 " does not match the start of "500 ".
        EXPECT_TRUE(dialog[2].starts_with(std::string(c.prefix) + std::to_string(g.ad_credits) + " ")) << dialog[2];
    }
}

// --- With the advertising service ----------------------------------------------------------

class RewardedVideosWithService : public RewardedVideos {
protected:
    FakeAdvertisingFactory factory;
    FakeAdvertising* ad = nullptr;
    MainMenu* menu = nullptr;

    // The order matters: the service is made first, then the menu opens and connects its handlers,
    // and only then does initialisation finish. The menu hears that event and asks for its first
    // video, so each test begins with one load under way.
    void SetUp() override {
        g.current_lang = "ENG";
        g.init_admob();  // the shared state started before the double was installed
        menu = world.save_and_open_menu();
        // With exactly one service made, the one driven by the tests is the one the menu listens
        // to.
        ASSERT_EQ(factory.made.size(), 1u);
        ad = factory.made[0];
        ad->finish_initialising();
    }
    // Counts from SetUp on, so a test starts at 1. Only loads of the rewarded unit match; a load
    // of another unit is left out.
    int loads() const {
        return static_cast<int>(std::count(ad->calls.begin(), ad->calls.end(),
                                           std::string("load_rewarded ") + settings::REWARDED_AD_UNIT_ID));
    }
    int shows() const { return static_cast<int>(std::count(ad->calls.begin(), ad->calls.end(), "show_rewarded")); }
};

TEST_F(RewardedVideosWithService, OneVideoIsLoadedAheadAndNoSecondRequestWhileItLoads) {
    EXPECT_EQ(loads(), 1);
    EXPECT_TRUE(menu->is_rewarded_loading);
    menu->_request_rewarded_ad();
    EXPECT_EQ(loads(), 1);

    ad->finish_loading();
    EXPECT_FALSE(menu->is_rewarded_loading);
    EXPECT_TRUE(world.console.has("[AdMob] Rewarded ad loaded and ready."));
    menu->_request_rewarded_ad();  // a video is loaded already
    EXPECT_EQ(loads(), 1);
}

TEST_F(RewardedVideosWithService, AVideoForCoinsPaysOnlyWhenTheRewardIsEarned) {
    g.ad_credits = 7;
    ad->finish_loading();
    menu->_show_admob_rewarded();
    // Showing the video pays nothing yet; the coins wait for the reward event.
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(g.ad_credits, 7);
    EXPECT_EQ(world.count("PrizeDialog"), 0);

    ad->earn_reward();
    EXPECT_EQ(g.ad_credits, 57);
    EXPECT_EQ(world.saved_profile()["ad_credits"], 57);
    EXPECT_EQ(prize_dialog(), (std::vector<std::string>{"CONGRATULATIONS!", "+50 Coins", "Current Balance: 57 Coins"}));
    EXPECT_EQ(loads(), 2);  // the next video is asked for at once
    ad->dismiss();          // closing clears the flag, so the load ahead asks a second time
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(g.ad_credits, 57);
}

TEST_F(RewardedVideosWithService, APressWithNoVideoReadyAsksForOneAndTellsThePlayer) {
    const std::string preparing = "Ad is preparing, please try again in a few seconds...";
    // Fails the load begun in SetUp. The loading flag must drop with it, or no later press could
    // ask for a video again.
    ad->fail_loading({3, "No fill"});
    EXPECT_TRUE(world.console.has("[AdMob] Rewarded ad failed to load. Code: 3 Message: No fill"));
    EXPECT_FALSE(menu->is_rewarded_loading);
    EXPECT_EQ(loads(), 1);  // no retry of its own

    menu->_show_admob_rewarded();
    EXPECT_TRUE(world.shows(preparing));
    EXPECT_EQ(loads(), 2);
    // The second load has to end too; while it was under way the wheel's request would be ignored
    // and the count would stay at 2.
    ad->fail_loading({3, "No fill"});
    int continuation_runs = 0;
    EXPECT_FALSE(menu->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(shows(), 0);
    EXPECT_EQ(continuation_runs, 0);
    // A refused wheel video must not leave the purpose on "wheel", or the next reward for coins
    // would go to the wheel.
    EXPECT_EQ(menu->active_reward_purpose, "general");
}

TEST_F(RewardedVideosWithService, AWheelVideoRunsItsContinuationOnceAndPaysNoCoins) {
    ad->finish_loading();
    int continuation_runs = 0, wheel_refreshes = 0;
    menu->current_wheel_status_callback = [&] { ++wheel_refreshes; };
    EXPECT_TRUE(menu->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
    // The purpose is kept from the showing to the reward event, and it decides who receives that
    // reward.
    EXPECT_EQ(menu->active_reward_purpose, "wheel");
    EXPECT_EQ(continuation_runs, 0);

    ad->earn_reward();
    EXPECT_EQ(continuation_runs, 1);
    EXPECT_EQ(menu->active_reward_purpose, "general");
    EXPECT_EQ(g.ad_credits, 0);
    EXPECT_DOUBLE_EQ(g.last_rewarded_ad_time, 0.0);
    ad->dismiss();  // after the reward there is nothing to cancel
    EXPECT_EQ(wheel_refreshes, 0);
    EXPECT_EQ(continuation_runs, 1);
}

TEST_F(RewardedVideosWithService, AWheelVideoClosedOrFailedWithoutRewardIsCancelled) {
    for (bool closed : {true, false}) {
        // Each round needs a video ready. The first comes from the load begun in SetUp, the second
        // from a load asked for after the first video ended.
        ad->finish_loading();
        int continuation_runs = 0, wheel_refreshes = 0;
        menu->current_wheel_status_callback = [&] { ++wheel_refreshes; };
        ASSERT_TRUE(menu->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
        // Counted after the showing, so the one extra load below comes from the closing or the
        // failure.
        const int loads_before = loads();
        closed ? ad->dismiss() : ad->fail_showing({1, "internal"});
        EXPECT_EQ(menu->active_reward_purpose, "general");
        EXPECT_FALSE(menu->wheel_on_reward_callback);
        EXPECT_EQ(wheel_refreshes, 1);  // the overlay enables its buttons again
        EXPECT_EQ(loads(), loads_before + 1);
        ad->earn_reward();  // a late reward now counts as a general video's, never as the wheel's
        EXPECT_EQ(continuation_runs, 0);
        EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 0);
        // The late reward counted as a coin video and stamped the time; clearing it starts both
        // rounds alike.
        g.last_rewarded_ad_time = 0;
    }
    // Once over both rounds: a video that is merely closed is not logged as a failure to show.
    EXPECT_EQ(world.console.count("[AdMob] Rewarded ad failed to show."), 1);
}

TEST_F(RewardedVideosWithService, AWheelRewardWithNoContinuationGrantsTheSpinItself) {
    g.lucky_wheel_free_spins_used = 1;
    g.lucky_wheel_ad_spins_used = 1;
    int wheel_refreshes = 0;
    menu->current_wheel_status_callback = [&] { ++wheel_refreshes; };
    // Set by hand with no callback stored, so the reward handler has nothing to run and must grant
    // the spin itself: pending goes from 0 to 1 and used from 1 to 2.
    menu->active_reward_purpose = "wheel";
    ad->earn_reward();
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 1);
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 2);
    // Both counters reach the profile, so the spin is still owed after a restart.
    EXPECT_EQ(world.saved_profile()["lucky_wheel_pending_ad_spins"], 1);
    EXPECT_EQ(world.saved_profile()["lucky_wheel_ad_spins_used"], 2);
    EXPECT_EQ(wheel_refreshes, 1);
    EXPECT_EQ(g.ad_credits, 0);
}

TEST_F(RewardedVideosWithService, EachHandlerIsConnectedOnceAndLeavesWithTheMenu) {
    // Setting up and connecting again, on top of what opening the menu did, must add no second
    // handler; a doubled reward handler would pay twice.
    menu->_setup_admob();
    menu->_connect_admob_signals(*ad);
    ad->finish_initialising();
    // The shared state logs the initialisation itself; the menu listens once besides.
    const size_t global_listeners = 1;
    EXPECT_EQ(ad->initialized.size(), global_listeners + 1);
    for (size_t size : {ad->rewarded_loaded.size(), ad->reward_earned.size(), ad->rewarded_dismissed.size(),
                        ad->rewarded_failed_to_show.size(), ad->rewarded_failed_to_load.size()})
        EXPECT_EQ(size, 1u);

    // Leaving the menu and coming back: the new menu alone hears the events, once.
    menu = world.save_and_open_menu();
    menu->_setup_admob();
    // Still two listeners; a handler left behind by the old menu would make three.
    EXPECT_EQ(ad->initialized.size(), global_listeners + 1);
    EXPECT_EQ(ad->reward_earned.size(), 1u);
    EXPECT_EQ(ad->rewarded_loaded.size(), 1u);
    ad->finish_loading();
    menu->_show_admob_rewarded();
    ad->earn_reward();
    // From a balance of 0, one handler gives 50 and two would give 100.
    EXPECT_EQ(g.ad_credits, 50);
}

}  // namespace
}  // namespace zf::test
