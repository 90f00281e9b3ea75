// The lucky-wheel overlay: the spin states, a spin paid and saved before the wheel turns and
// stopping on its segment, the video spins with and without the advertising service, and
// the countdown to midnight with the daily reset on the one-second tick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "build_settings.h"
#include "engine/core/tween.h"
#include "features/wheel_drawing.h"
#include "features/wheel_geometry.h"
#include "feature_world.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

constexpr int SEGMENTS = static_cast<int>(WHEEL_SEGMENTS.size());

// The segment that pays these coins (every segment pays a different amount).
int segment_paying(int64_t coins) {
    for (int i = 0; i < SEGMENTS; ++i)
        if (WHEEL_SEGMENTS[static_cast<size_t>(i)].coins == coins) return i;
    return -1;
}

class LuckyWheel : public ::testing::Test {
protected:
    FeatureWorld world;
    Global& g = *world.g;
    MainMenu* menu = nullptr;

    void open() {
        g.current_lang = "ENG";
        menu = world.save_and_open_menu();
        menu->_open_lucky_wheel();
        world.frames();
    }
    Control* overlay() const { return world.newest("LuckyWheel"); }
    Button* spin_button() const { return world.newest<Button>("SpinButton"); }
    Button* close_button() const { return FeatureWorld::inside<Button>(*overlay(), "CloseButton"); }
    std::string status() const { return world.newest<Label>("Status")->text(); }
    std::string countdown() const { return world.newest<Label>("Countdown")->text(); }
    double wheel_angle() const { return world.newest<WheelDrawing>("Wheel")->wheel_angle(); }
    void close_prize_dialog() { world.tap(FeatureWorld::inside<Button>(*world.newest("PrizeDialog"), "CloseButton")); }
};

TEST_F(LuckyWheel, TheFirstOpeningOfADayOffersTheFreeSpin) {
    open();
    EXPECT_EQ(status(), "1 FREE SPIN Hazır!");
    EXPECT_EQ(countdown(), "Free spin is available!");
    EXPECT_EQ(spin_button()->text(), "FREE SPIN");
    EXPECT_FALSE(spin_button()->disabled());
    EXPECT_EQ(menu->LANG("LUCKY_WHEEL_TITLE"), "LUCKY WHEEL");
}

TEST_F(LuckyWheel, ASpinIsPaidAndSavedBeforeTheWheelTurnsAndStopsOnItsSegment) {
    g.ad_credits = 5;
    open();
    world.tap(spin_button());

    // Paid, counted and in the file while the wheel has only just started.
    const int64_t won = g.ad_credits - 5;
    const int index = segment_paying(won);
    ASSERT_GE(index, 0) << won;
    EXPECT_EQ(world.saved_profile()["ad_credits"], g.ad_credits);
    EXPECT_EQ(world.saved_profile()["lucky_wheel_free_spins_used"], 1);
    EXPECT_EQ(spin_button()->text(), "SPINNING...");
    EXPECT_EQ(status(), "SPINNING...");
    EXPECT_TRUE(spin_button()->disabled());
    EXPECT_TRUE(close_button()->disabled());
    world.tap(close_button());
    EXPECT_NE(overlay(), nullptr);

    // 3.5 s with a cubic ease-out: seven eighths of the way at half time.
    const double stop = wheel_stop_angle(0, index, SEGMENTS);
    world.seconds(1.75 - 2.0 / 60);  // the two taps each ran a frame of it
    EXPECT_NEAR(wheel_angle(), stop * ease_value(Trans::Cubic, Ease::Out, 0.5), 0.02);
    world.seconds(1.75 + 0.1);
    EXPECT_DOUBLE_EQ(wheel_angle(), stop);

    EXPECT_EQ(FeatureWorld::texts(*world.newest("PrizeDialog")),
              (std::vector<std::string>{"LUCKY WHEEL PRIZE", "+" + std::to_string(won) + " Coins",
                                        "Current Balance: " + std::to_string(g.ad_credits) + " Coins", "AWESOME!"}));
    EXPECT_EQ(status(), menu->LANG("REMAINING_AD_SPINS") + ": 3 / 3");
    EXPECT_EQ(spin_button()->text(), "WATCH AD & SPIN");
    EXPECT_FALSE(close_button()->disabled());
}

TEST_F(LuckyWheel, WithoutTheServiceThreeVideoSpinsFollowAndThenNothingIsLeft) {
    g.check_daily_reset();
    g.lucky_wheel_free_spins_used = 1;
    open();
    double angle = 0;
    for (int video = 1; video <= 3; ++video) {
        world.tap(spin_button());  // the video pays at once
        EXPECT_TRUE(world.shows("Congratulations! You earned 1 Spin Ticket!"));
        EXPECT_EQ(world.saved_profile()["lucky_wheel_pending_ad_spins"], 1);
        EXPECT_EQ(world.saved_profile()["lucky_wheel_ad_spins_used"], video);
        EXPECT_TRUE(spin_button()->disabled());  // until the next one-second tick
        world.seconds(1);
        EXPECT_FALSE(spin_button()->disabled());
        EXPECT_EQ(spin_button()->text(), "SPIN NOW!");
        EXPECT_EQ(status(), "1 FREE SPIN Hazır!");
        EXPECT_EQ(countdown(), "Next Free Spin in: 12:00:00");  // the test clock stands at noon

        world.tap(spin_button());
        EXPECT_EQ(world.saved_profile()["lucky_wheel_pending_ad_spins"], 0);
        world.seconds(3.6);
        // The next spin of one opening starts where the last one stopped.
        const double turns = (wheel_angle() - angle) / (2 * 3.14159265358979);
        EXPECT_GE(turns, 5.0);
        EXPECT_LT(turns, 6.0);
        angle = wheel_angle();
        close_prize_dialog();
    }
    EXPECT_EQ(status(), "No spins left today! Come back tomorrow.");
    EXPECT_EQ(spin_button()->text(), "CLOSE");
    world.tap(spin_button());
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(menu->current_wheel_status_callback);
}

class LuckyWheelWithService : public LuckyWheel {
protected:
    FakeAdvertisingFactory factory;
    FakeAdvertising* ad = nullptr;

    void SetUp() override {
        g.init_admob();  // the shared state started before the double was installed
        ad = factory.made.at(0);
        ad->finish_initialising();
        g.check_daily_reset();
        g.lucky_wheel_free_spins_used = 1;
        open();
        menu->_setup_admob();
        ad->finish_loading();
    }
};

TEST_F(LuckyWheelWithService, AVideosSpinIsKeptWhenTheOverlayWasClosedWhileItRan) {
    world.tap(spin_button());
    ASSERT_EQ(ad->calls.back(), "show_rewarded");
    EXPECT_TRUE(spin_button()->disabled());
    EXPECT_TRUE(close_button()->disabled());
    world.seconds(1);  // the tick enables the buttons again while the video runs
    EXPECT_FALSE(close_button()->disabled());
    world.tap(close_button());
    ASSERT_EQ(overlay(), nullptr);

    ad->earn_reward();
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 1);
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 1);
    EXPECT_EQ(world.saved_profile()["lucky_wheel_pending_ad_spins"], 1);
    EXPECT_EQ(world.saved_profile()["lucky_wheel_ad_spins_used"], 1);
    ad->dismiss();
    // Reopened, the wheel offers the spin the video paid for.
    menu->_open_lucky_wheel();
    world.frames();
    EXPECT_EQ(spin_button()->text(), "SPIN NOW!");
}

TEST_F(LuckyWheelWithService, AVideoClosedEarlyEnablesTheButtonsAtOnceAndPaysNothing) {
    world.tap(spin_button());
    ad->dismiss();
    EXPECT_FALSE(spin_button()->disabled());
    EXPECT_FALSE(close_button()->disabled());
    EXPECT_EQ(spin_button()->text(), "WATCH AD & SPIN");
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 0);

    // With no video ready the press asks for one and the buttons stay usable.
    world.tap(spin_button());
    EXPECT_TRUE(world.shows("Ad is preparing, please try again in a few seconds..."));
    EXPECT_FALSE(spin_button()->disabled());
}

TEST_F(LuckyWheel, ANewLocalDayGivesTheSpinsBackWithinASecondOfMidnight) {
    g.check_daily_reset();
    g.lucky_wheel_free_spins_used = 1;
    g.lucky_wheel_ad_spins_used = 3;
    g.lucky_wheel_pending_ad_spins = 1;  // a spin not taken before midnight is lost
    world.clock.set_unix_time(MENU_NOON + 12 * 3600 - 2);  // 23:59:58
    open();
    EXPECT_EQ(countdown(), "Next Free Spin in: 00:00:02");
    world.clock.advance(1);
    world.seconds(1);
    EXPECT_EQ(countdown(), "Next Free Spin in: 00:00:01");
    EXPECT_EQ(spin_button()->text(), "SPIN NOW!");

    world.clock.advance(1);  // midnight
    world.seconds(1);
    EXPECT_EQ(spin_button()->text(), "FREE SPIN");
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 0);
    EXPECT_EQ(world.saved_profile()["lucky_wheel_ad_spins_used"], 0);
    EXPECT_EQ(world.saved_profile()["daily_date"], "2025-03-15");
}

}  // namespace
}  // namespace zf::test
