// The shared state's defaults, the rewarded-video cooldown and the guest's match counter.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/data/numbers.h"
#include "state/save_format.h"
#include "state_test_util.h"

namespace zf::test {
namespace {

using GlobalTest = StateTest;

// The checks here pin the saved form of a fresh state, then two rules that work on its members:
// the wait between rewarded videos, computed from a stored time and the clock, and the match
// counter, which saves only when it counts. The default profile is compared as one exact string,
// so adding, renaming or retyping a saved member means changing that string, and the member count
// of 29 if it changes. Members that live only for the run are checked one by one because they
// never appear in the string.
TEST_F(GlobalTest, DefaultsAreTheProfileAFirstStartWouldSave) {
    // Every saved member with its default and kind: whole numbers as integers, reals with a
    // fraction, keys sorted by code point.
    const std::string expected =
        R"({"ad_credits":0,"away_selected":true,"away_team_name":"FENER FK","current_lang":"TR",)"
        R"("current_theme":"Mavi","custom_player_names":{},"daily_date":"","daily_quests":[],)"
        R"("equipped_ball_skin":"default","equipped_hat":"none","favorite_team":"","favorite_team_goals_scored":0,)"
        R"("home_selected":true,"home_team_name":"GALATA FK","last_rewarded_ad_time":0.0,"login_method":"",)"
        R"("lucky_wheel_ad_spins_used":0,"lucky_wheel_free_spins_used":0,"lucky_wheel_pending_ad_spins":0,)"
        R"("master_vol":1.0,"match_duration":1,"matches_played_since_prompt":0,"player_name":"",)"
        R"("shake_enabled":true,"unlocked_achievements":[],"unlocked_ball_skins":["default"],"unlocked_hats":[],)"
        R"("vibration_enabled":true,)"
        R"("vol_settings":{"collision":0.02,"menu_music":0.4,"music":0.85,"stadium":0.55,"whistle":0.4}})";
    Global& g = bare();
    EXPECT_EQ(json_write(assemble_profile(g)), expected);
    EXPECT_EQ(assemble_profile(g).size(), 29u);

    // The members that live only for the run.
    EXPECT_EQ(g.last_selected_league_home, 1);
    EXPECT_EQ(g.last_selected_league_away, 1);
    EXPECT_TRUE(g.match_history.empty());
    EXPECT_FALSE(g.came_from_completed_match);
    EXPECT_FALSE(g.is_automation_mode);
    EXPECT_EQ(g.name(), "Global");
    EXPECT_EQ(&global(), &g);
}

struct CooldownCase {
    const char* what;
    double stored;       // last_rewarded_ad_time
    double now;          // the clock
    double left;         // expected seconds to wait
    bool ready;
};

// The wait is 600 seconds minus the time since the stored moment, never below 0, and the video is
// ready once it reaches 0. At 595 seconds 5 are left. A clock 100 seconds behind the stored time
// would give 700 without the clamp that keeps it at 600. A NaN must end as ready, or the player
// could wait forever.
TEST_F(GlobalTest, RewardedVideoCooldownRunsFromTheStoredTime) {
    const double t = MARCH_14_NOON;
    const std::vector<CooldownCase> cases = {
        {"no video has paid yet", 0.0, t, 0.0, true},
        {"exactly 600 s later", t, t + 600.0, 0.0, true},
        {"595 s later", t, t + 595.0, 5.0, false},
        {"half a second short", t, t + 599.5, 0.5, false},
        {"right after the video", t, t, 600.0, false},
        {"long after", t, t + 5 * ONE_DAY, 0.0, true},
        // A stored time later than now counts as now: never more than the whole cooldown.
        {"clock set 100 s before the stored time", t, t - 100.0, 600.0, false},
        {"a stored time of 1e308", 1e308, t, 600.0, false},
        {"the largest double", std::numeric_limits<double>::max(), t, 600.0, false},
        {"a stored time of -1e308", -1e308, t, 0.0, true},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), t, 0.0, true},
    };
    Global& g = bare();
    for (const CooldownCase& c : cases) {
        g.last_rewarded_ad_time = c.stored;
        clock.set_unix_time(c.now);
        EXPECT_DOUBLE_EQ(g.get_rewarded_ad_cooldown_left(), c.left) << c.what;
        EXPECT_EQ(g.is_rewarded_ad_ready(), c.ready) << c.what;
    }
}

// The login method must be exactly "guest": the capitalised "Guest" counts no more than "google"
// or an empty one does.
TEST_F(GlobalTest, OnlyAGuestsMatchesAreCountedAndSaved) {
    struct Case {
        const char* login_method;
        int64_t expected_count;
    };
    for (const Case& c : std::vector<Case>{{"guest", 3}, {"google", 2}, {"", 2}, {"Guest", 2}}) {
        Global& g = bare();
        g.login_method = c.login_method;
        g.matches_played_since_prompt = 2;
        // The guest case runs first and writes the file. Without this removal the later cases
        // would find it and look as if they had saved.
        remove_user_file(PROGRESSION_FILE);
        g.increment_matches_played();
        EXPECT_EQ(g.matches_played_since_prompt, c.expected_count) << c.login_method;
        const bool counted = c.expected_count == 3;
        ASSERT_EQ(user_file_exists(PROGRESSION_FILE), counted) << c.login_method;
        if (counted) {
            EXPECT_EQ(stored_profile(read_user_file(PROGRESSION_FILE))["matches_played_since_prompt"], 3);
        }
    }
}

// Signed overflow is undefined behaviour in C++, so the sum has to stop at the limit instead of
// being computed first and checked later. The last line shows that the floor is INT64_MIN, not
// zero: 40 - 50 gives -10.
TEST_F(GlobalTest, CoinAndCounterSumsHoldAtTheLimitsInsteadOfWrapping) {
    EXPECT_EQ(saturating_add(INT64_MAX - 1, 500), INT64_MAX);
    EXPECT_EQ(saturating_add(INT64_MIN + 1, -500), INT64_MIN);
    EXPECT_EQ(saturating_add(40, -50), -10);
}

}  // namespace
}  // namespace zf::test
