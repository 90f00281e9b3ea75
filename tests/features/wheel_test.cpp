// The lucky wheel's rules: where a spin stops, which spin is offered, the countdown to
// midnight, and what a spin or a watched video changes in the saved state.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "features/wheel_geometry.h"
#include "features/wheel_spins.h"
#include "state/daily_quests.h"
#include "state/save_format.h"
#include "state/state_test_util.h"

namespace zf::test {
namespace {

using WheelTest = StateTest;
constexpr double pi = std::numbers::pi;
constexpr int SEGMENTS = static_cast<int>(WHEEL_SEGMENTS.size());

// x modulo a full turn, in [0, 2 pi).
double turn_part(double x) {
    const double r = std::fmod(x, 2 * pi);
    return r < 0 ? r + 2 * pi : r;
}

TEST(WheelGeometry, SpinsFromZeroStopWhereTheirSegmentsMiddleMeetsThePointer) {
    EXPECT_NEAR(wheel_stop_angle(0, 0, SEGMENTS), 10 * pi + 11 * pi / 8, 1e-9);  // 5.6875 turns
    EXPECT_NEAR(wheel_stop_angle(0, 5, SEGMENTS), 10 * pi + pi / 8, 1e-9);       // 5.0625 turns
    EXPECT_NEAR(wheel_stop_angle(0, 6, SEGMENTS), 10 * pi + 15 * pi / 8, 1e-9);  // 5.9375 turns
}

TEST(WheelGeometry, EverySegmentStopsUnderThePointerFromAnyAngleAfterFiveToSixTurns) {
    const double w = 2 * pi / SEGMENTS;
    // Each start is where the spin before it ended, as in one opening of the overlay.
    for (double start : {0.0, 1.234, -7.5, 10 * pi + 11 * pi / 8, 3 * pi / 2 - w / 2}) {
        double angle = start;
        for (int index = 0; index < SEGMENTS; ++index) {
            const double stop = wheel_stop_angle(angle, index, SEGMENTS);
            const double turns = (stop - angle) / (2 * pi);
            EXPECT_GE(turns, 5.0) << start << " " << index;
            EXPECT_LT(turns, 6.0) << start << " " << index;
            // The pointer at -pi/2 lies this far into the wheel: the segment's middle.
            EXPECT_NEAR(turn_part(WHEEL_POINTER_ANGLE - stop), (index + 0.5) * w, 1e-9) << start << " " << index;
            angle = stop;
        }
    }
}

TEST(WheelGeometry, LabelsSitOnTheSegmentsMiddleAtTwoThirdsOfTheRadius) {
    const Vec2 centre{205, 205};
    // Segment 6 at wheel angle 0 spans 270 to 315 degrees: its middle points up and right.
    const Vec2 label = wheel_label_point(centre, WHEEL_RADIUS, 0, 6, SEGMENTS);
    const float d = WHEEL_RADIUS * 0.68f;
    EXPECT_NEAR(label.x, centre.x + d * std::cos(-3 * pi / 8 + 2 * pi), 1e-3);
    EXPECT_NEAR(label.y, centre.y + d * std::sin(-3 * pi / 8), 1e-3);
    // Turning the wheel by a quarter turn moves the label with it.
    const Vec2 turned = wheel_label_point(centre, WHEEL_RADIUS, pi / 2, 6, SEGMENTS);
    EXPECT_NEAR(turned.x - centre.x, -(label.y - centre.y), 1e-3);
    EXPECT_NEAR(turned.y - centre.y, label.x - centre.x, 1e-3);
}

TEST(WheelCountdown, RunsToTheNextLocalMidnight) {
    struct Case {
        LocalTime now;
        int64_t seconds;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {{23, 59, 59}, 1, "00:00:01"},
        {{0, 0, 0}, 86400, "24:00:00"},
        {{12, 34, 56}, 41104, "11:25:04"},
        {{0, 0, 1}, 86399, "23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seconds_to_local_midnight(c.now), c.seconds) << c.shown;
        EXPECT_EQ(format_countdown(c.seconds), c.shown);
    }
}

TEST(WheelOffers, TheFirstSpinThatHoldsIsOffered) {
    struct Case {
        int64_t free_used, video_used, pending;
        WheelOffer offer;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, WheelOffer::FreeSpin},
        {0, 1, 1, WheelOffer::FreeSpin},  // the free spin comes first
        {1, 1, 1, WheelOffer::VideoSpinPending},
        {1, 3, 1, WheelOffer::VideoSpinPending},  // the third video's spin is still to take
        {1, 0, 0, WheelOffer::VideoSpinsLeft},
        {1, 2, 0, WheelOffer::VideoSpinsLeft},
        {1, 3, 0, WheelOffer::NothingLeft},
    };
    for (const Case& c : cases) {
        SavedProfile profile;
        profile.lucky_wheel_free_spins_used = c.free_used;
        profile.lucky_wheel_ad_spins_used = c.video_used;
        profile.lucky_wheel_pending_ad_spins = c.pending;
        EXPECT_EQ(wheel_offer(profile), c.offer) << c.free_used << c.video_used << c.pending;
    }
    SavedProfile profile;
    profile.lucky_wheel_ad_spins_used = 1;
    EXPECT_EQ(wheel_video_spins_left(profile), 2);
    // A stored -1e308 reads as the lowest whole number: the count holds at the limit.
    profile.lucky_wheel_ad_spins_used = INT64_MIN;
    EXPECT_EQ(wheel_video_spins_left(profile), INT64_MAX);
}

TEST_F(WheelTest, ASpinIsSpentPaidAndCountedForTheQuestsInTheFileBeforeItTurns) {
    Global& g = bare();
    g.check_daily_reset();
    g.daily_quests = {ValueMap{{"id", "easy_wheel_spin"}, {"type", "wheel_spin"}, {"target", 1}, {"reward", 25},
                               {"progress", 0}, {"claimed", false}}};
    g.ad_credits = 40;

    const WheelSpinResult free_spin = take_wheel_spin(g, WheelSpinKind::Free);
    Value saved = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(saved["lucky_wheel_free_spins_used"], 1);
    EXPECT_EQ(saved["ad_credits"], 40 + free_spin.segment.coins);
    EXPECT_EQ(saved["daily_quests"][0]["progress"], 1);

    g.lucky_wheel_pending_ad_spins = 1;
    g.lucky_wheel_ad_spins_used = 1;
    const WheelSpinResult video_spin = take_wheel_spin(g, WheelSpinKind::Video);
    saved = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(saved["lucky_wheel_pending_ad_spins"], 0);
    EXPECT_EQ(saved["lucky_wheel_ad_spins_used"], 1);
    EXPECT_EQ(saved["ad_credits"], 40 + free_spin.segment.coins + video_spin.segment.coins);
}

TEST_F(WheelTest, AVideosSpinIsGrantedAndSavedEvenWhenTheOverlayClosedMeanwhile) {
    Global& g = bare();
    g.check_daily_reset();
    g.lucky_wheel_free_spins_used = 1;
    int overlay_steps = 0;

    auto overlay = std::make_unique<Node>("LuckyWheel");
    const std::function<void()> reward = wheel_video_reward(Bound<>(overlay.get(), [&] { ++overlay_steps; }));
    overlay.reset();  // closed while the video ran
    reward();

    EXPECT_EQ(overlay_steps, 0);
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 1);
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 1);
    const Value saved = stored_profile(read_user_file(PROGRESSION_FILE));
    EXPECT_EQ(saved["lucky_wheel_pending_ad_spins"], 1);
    EXPECT_EQ(saved["lucky_wheel_ad_spins_used"], 1);

    // With the overlay open its own steps follow the grant; a second video only sets the
    // pending spin again (it is never counted up).
    auto open = std::make_unique<Node>("LuckyWheel");
    wheel_video_reward(Bound<>(open.get(), [&] { ++overlay_steps; }))();
    EXPECT_EQ(overlay_steps, 1);
    EXPECT_EQ(g.lucky_wheel_pending_ad_spins, 1);
    EXPECT_EQ(g.lucky_wheel_ad_spins_used, 2);
}

}  // namespace
}  // namespace zf::test
