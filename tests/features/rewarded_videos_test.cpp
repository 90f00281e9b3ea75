// Rewarded videos: the cooldown, the absent service paying at once, and every event of the
// advertising service, driven through the scriptable double.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "features/rewarded_videos.h"
#include "state/save_format.h"
#include "state/state_test_util.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

struct PrizeDialog {
    std::string title, amount, sub;
    bool operator==(const PrizeDialog&) const = default;
};

// The flow with the menu's steps recorded, over a bare shared state.
class RewardedVideosTest : public StateTest {
protected:
    std::vector<std::string> toasts;
    std::vector<PrizeDialog> dialogs;
    int shop_refreshes = 0, dot_updates = 0, start_button_updates = 0, wheel_refreshes = 0;
    Global& g = bare();
    std::unique_ptr<RewardedVideos> videos = make_flow();

    std::unique_ptr<RewardedVideos> make_flow() {
        static const std::map<std::string, std::string, std::less<>> ENGLISH = {
            {"AD_COOLDOWN_WAIT", "Please wait: %02d:%02d"},
            {"AD_PREPARING", "Ad is preparing, please try again in a few seconds..."},
            {"CURRENCY", "Coins"},
        };
        RewardedVideoHooks hooks;
        hooks.menu_text = [](std::string_view key) { return ENGLISH.find(key)->second; };
        hooks.show_toast = [this](const std::string& text) { toasts.push_back(text); };
        hooks.show_prize_dialog = [this](const std::string& title, const std::string& amount, const std::string& sub) {
            dialogs.push_back({title, amount, sub});
        };
        hooks.refresh_shop_tab = [this] { ++shop_refreshes; };
        hooks.update_shop_notification = [this] { ++dot_updates; };
        hooks.update_start_button_display = [this] { ++start_button_updates; };
        auto flow = std::make_unique<RewardedVideos>(std::move(hooks));
        flow->current_wheel_status_callback = [this] { ++wheel_refreshes; };
        return flow;
    }

    Value saved() const { return stored_profile(read_user_file(PROGRESSION_FILE)); }
};

// --- Without the advertising service (desktop and browser) -------------------------------

TEST_F(RewardedVideosTest, WithoutTheServiceAVideoPaysAtOnceAndStartsTheCooldown) {
    g.current_lang = "ENG";
    g.ad_credits = 100;
    videos->_show_admob_rewarded();

    EXPECT_EQ(g.ad_credits, 150);
    EXPECT_DOUBLE_EQ(g.last_rewarded_ad_time, MARCH_14_NOON);
    EXPECT_EQ(saved()["ad_credits"], 150);
    EXPECT_EQ(saved()["last_rewarded_ad_time"], MARCH_14_NOON);
    EXPECT_EQ(dialogs, (std::vector<PrizeDialog>{{"CONGRATULATIONS!", "+50 Coins", "Current Balance: 150 Coins"}}));
    EXPECT_EQ(shop_refreshes, 1);
    EXPECT_EQ(start_button_updates, 1);
    EXPECT_TRUE(logged("AdMob not loaded. Mocking reward +50 credits."));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(RewardedVideosTest, APressDuringTheCooldownShowsTheWaitAndPaysNothing) {
    struct Case {
        double after_paid;  // seconds from the paid video to the press; negative: clock set back
        const char* toast;
    };
    const std::vector<Case> cases = {
        {2.5, "Please wait: 09:57"},
        {595.0, "Please wait: 00:05"},
        {-3600.0 + 0.5, "Please wait: 69:59"},  // minutes above 59 stay as they are
    };
    for (const Case& c : cases) {
        g.last_rewarded_ad_time = MARCH_14_NOON;
        g.ad_credits = 10;
        clock.set_unix_time(MARCH_14_NOON + c.after_paid);
        toasts.clear();
        videos->_show_admob_rewarded();
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(g.ad_credits, 10);
    }
    EXPECT_TRUE(dialogs.empty());
    // Exactly 600 s after the paid video the next one pays.
    clock.set_unix_time(MARCH_14_NOON + 600);
    videos->_show_admob_rewarded();
    EXPECT_EQ(g.ad_credits, 60);
}

TEST_F(RewardedVideosTest, WithoutTheServiceTheWheelVideoGrantsItsSpinBeforeReturning) {
    g.lucky_wheel_free_spins_used = 1;
    int continuation_runs = 0;
    const bool shown = videos->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(continuation_runs, 1);
    EXPECT_EQ(videos->active_reward_purpose, "general");
    EXPECT_FALSE(videos->wheel_on_reward_callback);
    EXPECT_TRUE(logged("[AdMob] Rewarded ad fallback for Lucky Wheel..."));
    EXPECT_EQ(g.ad_credits, 0);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(RewardedVideosTest, WheelVideosNeitherNeedNorRestartTheCooldown) {
    videos->_show_admob_rewarded();  // coins: the cooldown runs
    EXPECT_TRUE(videos->_show_admob_rewarded_for_wheel([] {}));
    EXPECT_DOUBLE_EQ(g.last_rewarded_ad_time, MARCH_14_NOON);

    // And the reverse: after a wheel video a video for coins is available at once.
    g.last_rewarded_ad_time = 0;
    EXPECT_TRUE(videos->_show_admob_rewarded_for_wheel([] {}));
    videos->_show_admob_rewarded();
    EXPECT_EQ(g.ad_credits, 100);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(RewardedVideosTest, ThePrizeDialogSpeaksThePlayersLanguageAndTurkishOtherwise) {
    struct Case {
        const char* lang;
        const char* title;
        const char* sub;
    };
    const std::vector<Case> cases = {
        {"TR", "TEBRİKLER!", "Güncel Bakiye: 50 Coins"},
        {"ENG", "CONGRATULATIONS!", "Current Balance: 50 Coins"},
        {"ESP", "¡FELICITACIONES!", "Saldo Actual: 50 Coins"},
        {"POR", "PARABÉNS!", "Saldo Atual: 50 Coins"},
        {"ITA", "TEBRİKLER!", "Güncel Bakiye: 50 Coins"},
        {"DE", "TEBRİKLER!", "Güncel Bakiye: 50 Coins"},
    };
    for (const Case& c : cases) {
        g.current_lang = c.lang;
        g.ad_credits = 0;
        g.last_rewarded_ad_time = 0;
        dialogs.clear();
        videos->_show_admob_rewarded();
        ASSERT_EQ(dialogs.size(), 1u) << c.lang;
        EXPECT_EQ(dialogs[0].title, c.title);
        EXPECT_EQ(dialogs[0].sub, c.sub);
    }
}

// --- With the advertising service ---------------------------------------------------------

class RewardedVideosServiceTest : public RewardedVideosTest {
protected:
    FakeAdvertisingFactory factory;
    FakeAdvertising& ad = connect();

    FakeAdvertising& connect() {
        Advertising* service = g.init_admob();
        videos->connect_service(*service);
        return *factory.made.at(0);
    }
    int loads() const {
        return static_cast<int>(std::count(ad.calls.begin(), ad.calls.end(),
                                           std::string("load_rewarded ") + settings::REWARDED_AD_UNIT_ID));
    }
    int shows() const { return static_cast<int>(std::count(ad.calls.begin(), ad.calls.end(), "show_rewarded")); }
};

TEST_F(RewardedVideosServiceTest, OneVideoIsLoadedAheadAndNoSecondRequestWhileItLoads) {
    EXPECT_EQ(loads(), 1);
    EXPECT_TRUE(videos->is_rewarded_loading);
    videos->_request_rewarded_ad();
    EXPECT_EQ(loads(), 1);

    ad.finish_loading();
    EXPECT_FALSE(videos->is_rewarded_loading);
    EXPECT_TRUE(logged("[AdMob] Rewarded ad loaded and ready."));
    videos->_request_rewarded_ad();  // a video is loaded already
    EXPECT_EQ(loads(), 1);
}

TEST_F(RewardedVideosServiceTest, AVideoForCoinsPaysOnlyWhenTheRewardIsEarned) {
    g.ad_credits = 7;
    ad.finish_loading();
    videos->_show_admob_rewarded();
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(g.ad_credits, 7);

    ad.earn_reward();
    EXPECT_EQ(g.ad_credits, 57);
    EXPECT_EQ(saved()["ad_credits"], 57);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(loads(), 2);  // the next video is asked for at once

    ad.dismiss();  // closing clears the flag, so the load ahead asks a second time
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(g.ad_credits, 57);
}

TEST_F(RewardedVideosServiceTest, APressWithNoVideoReadyAsksForOneAndTellsThePlayer) {
    const std::string preparing = "Ad is preparing, please try again in a few seconds...";
    ad.fail_loading({3, "No fill"});
    EXPECT_TRUE(logged("[AdMob] Rewarded ad failed to load. Code: 3 Message: No fill"));
    EXPECT_FALSE(videos->is_rewarded_loading);
    EXPECT_EQ(loads(), 1);  // no retry of its own

    videos->_show_admob_rewarded();
    EXPECT_EQ(toasts, std::vector<std::string>{preparing});
    EXPECT_EQ(loads(), 2);
    ad.fail_loading({3, "No fill"});
    int continuation_runs = 0;
    EXPECT_FALSE(videos->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
    EXPECT_EQ(toasts, (std::vector<std::string>{preparing, preparing}));
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(shows(), 0);
    EXPECT_EQ(continuation_runs, 0);
    EXPECT_EQ(videos->active_reward_purpose, "general");
}

TEST_F(RewardedVideosServiceTest, AWheelVideoRunsItsContinuationOnceAndPaysNoCoins) {
    ad.finish_loading();
    int continuation_runs = 0;
    EXPECT_TRUE(videos->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
    EXPECT_EQ(videos->active_reward_purpose, "wheel");
    EXPECT_EQ(continuation_runs, 0);

    ad.earn_reward();
    EXPECT_EQ(continuation_runs, 1);
    EXPECT_EQ(videos->active_reward_purpose, "general");
    EXPECT_EQ(g.ad_credits, 0);
    EXPECT_DOUBLE_EQ(g.last_rewarded_ad_time, 0.0);
    ad.dismiss();  // after the reward: nothing to cancel
    EXPECT_EQ(wheel_refreshes, 0);
    EXPECT_EQ(continuation_runs, 1);
}

TEST_F(RewardedVideosServiceTest, AWheelVideoClosedOrFailedWithoutRewardIsCancelled) {
    for (bool closed : {true, false}) {
        ad.finish_loading();
        int continuation_runs = 0;
        wheel_refreshes = 0;
        ASSERT_TRUE(videos->_show_admob_rewarded_for_wheel([&] { ++continuation_runs; }));
        const int loads_before = loads();
        if (closed) {
            ad.dismiss();
        } else {
            ad.fail_showing({1, "internal"});
        }
        EXPECT_EQ(videos->active_reward_purpose, "general");
        EXPECT_FALSE(videos->wheel_on_reward_callback);
        EXPECT_EQ(wheel_refreshes, 1);  // the overlay enables its buttons again
        EXPECT_EQ(loads(), loads_before + 1);
        EXPECT_EQ(continuation_runs, 0);
        EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 0);
    }
    EXPECT_EQ(count_logged("[AdMob] Rewarded ad failed to show."), 1);
}

TEST_F(RewardedVideosServiceTest, AWheelRewardWithNoContinuationGrantsTheSpinItself) {
    g.lucky_wheel_free_spins_used = 1;
    g.lucky_wheel_ad_spins_used = 1;
    videos->active_reward_purpose = "wheel";
    ad.earn_reward();
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 1);
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 2);
    EXPECT_EQ(saved()["lucky_wheel_pending_ad_spins"], 1);
    EXPECT_EQ(saved()["lucky_wheel_ad_spins_used"], 2);
    EXPECT_EQ(wheel_refreshes, 1);
    EXPECT_EQ(g.ad_credits, 0);
}

TEST_F(RewardedVideosServiceTest, EachHandlerIsConnectedOnceAndLeavesWithTheMenu) {
    // Global listens to the initialisation for its own log line.
    const size_t global_listeners = 1;
    videos->connect_service(ad);
    videos->_setup_admob();
    ad.finish_initialising();
    videos->_setup_admob();
    EXPECT_EQ(ad.initialized.size(), global_listeners + 1);
    for (size_t size : {ad.rewarded_loaded.size(), ad.reward_earned.size(), ad.rewarded_dismissed.size(),
                        ad.rewarded_failed_to_show.size(), ad.rewarded_failed_to_load.size()})
        EXPECT_EQ(size, 1u);

    // The menu leaves; the next one connects once again, and only it hears the events.
    videos->disconnect_service();
    EXPECT_EQ(ad.initialized.size(), global_listeners);
    EXPECT_EQ(ad.reward_earned.size(), 0u);
    videos = make_flow();
    videos->connect_service(ad);
    EXPECT_EQ(ad.reward_earned.size(), 1u);
    ad.finish_loading();
    videos->_show_admob_rewarded();
    ad.earn_reward();
    EXPECT_EQ(g.ad_credits, 50);
}

TEST_F(RewardedVideosServiceTest, AServiceStillStartingIsSetUpByItsFirstInitialisation) {
    videos->disconnect_service();
    videos->_setup_admob();  // not initialised yet: waits for the event, once
    EXPECT_EQ(ad.reward_earned.size(), 0u);
    const int loads_before = loads();
    ad.finish_initialising();
    EXPECT_EQ(ad.reward_earned.size(), 1u);
    EXPECT_EQ(loads(), loads_before);  // the start-up's request is still loading
    EXPECT_EQ(dot_updates, 1);
    ad.finish_initialising();
    EXPECT_EQ(dot_updates, 1);  // one delivery only
}

}  // namespace
}  // namespace zf::test
