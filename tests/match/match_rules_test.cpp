// The match's rules without a screen: length, added time, clock and goal time texts, the
// gap test, colours and what a result earns.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "match/match_rules.h"

namespace zf {
namespace {

// Lengths 0, 1 and 2 are the known ones. Any other value, even a negative one, is expected to play
// like the longest: 32 ticks a minute, or 45 * 32 = 1440 for a half without added time.
TEST(MatchRules, MatchLengthSetsTicksPerSimulatedMinute) {
    EXPECT_EQ(frames_per_sim_minute(0), 16.0);
    EXPECT_EQ(frames_per_sim_minute(1), 24.0);
    EXPECT_EQ(frames_per_sim_minute(2), 32.0);
    EXPECT_EQ(frames_per_sim_minute(7), 32.0);
    EXPECT_EQ(frames_per_sim_minute(-1), 32.0);
}

TEST(MatchRules, AddedTimeFollowsItsTableAtEveryBound) {
    struct Case {
        double r;
        int first, second;
    } cases[] = {
        {0.0, 0, 0},   {0.0999, 0, 0}, {0.1, 0, 1}, {0.1999, 0, 1}, {0.2, 1, 2}, {0.3, 1, 3},
        {0.3999, 1, 3}, {0.4, 2, 4},   {0.5999, 2, 4}, {0.6, 2, 5}, {0.7999, 2, 5}, {0.8, 3, 6},
        {0.8999, 3, 6}, {0.9, 3, 7},   {0.99999, 3, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(added_minutes_first_half(c.r), c.first) << c.r;
        EXPECT_EQ(added_minutes_second_half(c.r), c.second) << c.r;
    }
}

TEST(MatchRules, ClockTextThroughBothHalvesAndTheirAddedTime) {
    using S = MatchState;
    // The minute runs on through added time and starts at 45 in the second half. In added time the
    // text shows whole minutes past the half's end plus one: 46.99 gives 46 - 45 + 1 = 2, and 92.5
    // gives 92 - 90 + 1 = 3.
    struct Case {
        S state;
        double minute;
        bool added;
        int a1, a2;
        const char* lang;
        const char* text;
    } cases[] = {
        {S::FIRST_HALF, 1 / 24.0, false, 2, 3, "TR", "0'"},
        {S::FIRST_HALF, 44.99, false, 2, 3, "TR", "44'"},
        {S::FIRST_HALF, 45.0, true, 2, 3, "TR", "45+1'"},
        {S::FIRST_HALF, 46.99, true, 2, 3, "TR", "45+2'"},
        {S::FIRST_HALF, 45.0, true, 0, 3, "TR", "45'"},  // no added time: the plain minute
        {S::HALFTIME, 47.0, true, 2, 3, "TR", "IY"},
        {S::HALFTIME, 47.0, true, 2, 3, "ENG", "HT"},
        {S::SECOND_HALF, 45.04, false, 2, 3, "TR", "45'"},
        {S::SECOND_HALF, 89.99, false, 2, 3, "TR", "89'"},
        {S::SECOND_HALF, 90.0, true, 2, 3, "TR", "90+1'"},
        {S::SECOND_HALF, 92.5, true, 2, 3, "TR", "90+3'"},
        {S::FULLTIME, 93.0, true, 2, 3, "TR", "MS"},
        {S::FULLTIME, 93.0, true, 2, 3, "ESP", "FINAL"},
        {S::FULLTIME, 93.0, true, 2, 3, "POR", "FIM"},
        {S::HALFTIME, 45.0, true, 0, 0, "ITA", "PT"},
        {S::FULLTIME, 90.0, true, 0, 0, "ITA", "FINALE"},
        {S::FULLTIME, 90.0, true, 0, 0, "xx", "MS"},  // a code outside the five reads Turkish
    };
    // In the half-time and full-time rows the state alone decides the text. The minute and the
    // added flag do not show in it, only the language does.
    for (const Case& c : cases)
        EXPECT_EQ(clock_text(c.state, c.minute, c.added, c.a1, c.a2, c.lang), c.text)
            << match_state_name(c.state) << " " << c.minute;
}

TEST(MatchRules, GoalTimeTextAtHalfEndsAndInAddedTime) {
    using S = MatchState;
    // A goal is credited to the minute under way, one more than the whole minutes played: 44.96
    // gives 45. In added time the same count starts at the half's end, so 46.5 gives 45+2. Once
    // the state has left the half there is no plus form, and 47.0 becomes 48.
    struct Case {
        S state;
        double minute;
        bool added;
        const char* text;
    } cases[] = {
        {S::FIRST_HALF, 0.5, false, "1"},       // the clock still shows 0'
        {S::FIRST_HALF, 44.96, false, "45"},
        {S::FIRST_HALF, 45.0, true, "45+1"},
        {S::FIRST_HALF, 46.5, true, "45+2"},
        {S::HALFTIME, 47.0, true, "48"},        // the goal falls in the tick that ends the half
        {S::SECOND_HALF, 45.5, false, "46"},
        {S::SECOND_HALF, 89.99, false, "90"},
        {S::SECOND_HALF, 91.2, true, "90+2"},
        {S::FULLTIME, 95.0, true, "96"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(goal_time_text(c.state, c.minute, c.added), c.text) << match_state_name(c.state) << " " << c.minute;
}

TEST(MatchRules, GoalGapTestIsStrictAndWrapsAroundTheCircle) {
    // The gap is 0.505 radians wide, so a direction counts as inside while it is less than 0.2525
    // from the middle of the gap.
    const double half = 0.505 / 2;
    const double two_pi = 2 * std::numbers::pi;
    // Distance is taken the short way round. From 2π - 0.1 to 0.05 that is 0.15, inside, though
    // the plain difference is about 6.13. A gap angle a whole turn too large changes nothing, and
    // 1.0 against 1.3 is 0.3 apart, outside.
    struct Case {
        double direction, gap;
        bool in;
    } cases[] = {
        {0.0, 0.0, true},
        {half, 0.0, false},  // exactly on the edge of the gap
        {std::nextafter(half, 0.0), 0.0, true},
        {-half + 1e-9, 0.0, true},
        {two_pi - 0.1, 0.05, true},   // across the wrap from either side
        {0.1, two_pi - 0.05, true},
        {std::numbers::pi / 2, std::numbers::pi / 2 + two_pi, true},
        {std::numbers::pi, 0.0, false},
        {1.0, 1.3, false},
    };
    for (const Case& c : cases) EXPECT_EQ(in_goal_gap(c.direction, c.gap, 0.505), c.in) << c.direction << " " << c.gap;
}

// The secondary colour is the outline if it differs enough from the primary. If not, the primary's
// lightness decides between white and black.
TEST(MatchRules, PopupOutlineFromTheScoringColours) {
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    const Color navy = Color::rgba8(10, 20, 80), yellow = Color::rgba8(255, 220, 0), red = Color::rgba8(200, 16, 46);
    const Color dark_red = Color::rgba8(120, 10, 10);
    EXPECT_EQ(popup_outline_color(navy, yellow), yellow) << "a secondary that stands out";
    EXPECT_EQ(popup_outline_color(dark_red, red), white) << "dark primary, close secondary";
    EXPECT_EQ(popup_outline_color(yellow, Color::rgba8(240, 240, 200)), black) << "light primary, close secondary";
    EXPECT_EQ(popup_outline_color(navy, white), white);
}

// Dark primaries are lightened and very light ones darkened, while those between stay as they are.
// The outline switches separately: still white for the green, black by the time the sky blue is
// reached.
TEST(MatchRules, BannerColoursFromThePrimary) {
    const Color navy = Color::rgba8(10, 20, 80), white{1, 1, 1, 1};
    const Color mid = Color::rgba8(200, 16, 46);     // luminance about 0.15: lightened
    const Color green = Color::rgba8(30, 120, 40);   // about 0.37
    const Color sky = Color::rgba8(108, 172, 228);   // about 0.63
    EXPECT_EQ(banner_colors(navy).text, navy.lightened(0.35f));
    EXPECT_EQ(banner_colors(navy).outline, white);
    EXPECT_EQ(banner_colors(mid).text, mid.lightened(0.35f));
    EXPECT_EQ(banner_colors(green).text, green);
    EXPECT_EQ(banner_colors(green).outline, white);
    EXPECT_EQ(banner_colors(sky).text, sky);
    EXPECT_EQ(banner_colors(sky).outline, (Color{0, 0, 0, 1}));
    EXPECT_EQ(banner_colors(white).text, white.darkened(0.15f));
}

// A grey whose luminance is exactly the given value, searched among neighbouring floats.
Color grey_of_luminance(float target) {
    // A grey's luminance is about equal to its channel value, so the search starts next to its
    // goal.
    float v = target;
    for (int step = 0; step < 64; ++step) {
        if (Color(v, v, v).luminance() == target) return {v, v, v};
        // Moves one representable float up or down. The limits 2 and -1 only give the direction,
        // and the 64 steps end the search if rounding makes it jump back and forth over the
        // target.
        v = Color(v, v, v).luminance() < target ? std::nextafter(v, 2.0f) : std::nextafter(v, -1.0f);
    }
    // A negative grey means that no float hit the target exactly. The caller checks r before using
    // the colour.
    return {-1, -1, -1};
}

TEST(MatchRules, SideTextColourLeavesTheExactBoundsUnchanged) {
    // Colours change only strictly below 0.3 or above 0.85. A grey merely close to a bound could
    // fall on either side of it, hence the exact search.
    for (float bound : {0.3f, 0.85f}) {
        const Color grey = grey_of_luminance(bound);
        ASSERT_GE(grey.r, 0) << "a grey of luminance " << bound;
        EXPECT_EQ(side_text_color(grey), grey) << bound;
    }
    const Color dark = Color::rgba8(20, 20, 60), light = Color::rgba8(250, 250, 250), mid = Color::rgba8(40, 160, 60);
    EXPECT_EQ(side_text_color(dark), dark.lightened(0.35f));
    // Light text is darkened by 0.2 here, against 0.15 for the banner.
    EXPECT_EQ(side_text_color(light), light.darkened(0.2f));
    EXPECT_EQ(side_text_color(mid), mid);
}

TEST(MatchRules, AchievementsOfAFinalResult) {
    using Keys = std::vector<std::string_view>;
    // The keys are compared as a list, so their order counts too. A result holds both scores,
    // whether side 1 and side 2 trailed, the matches played, and whether side 1 or side 2 is the
    // favourite.
    struct Case {
        FinalResult result;
        Keys keys;
    } cases[] = {
        {{0, 0, false, false, 3}, {}},
        {{0, 0, true, true, 10}, {"TEN_MATCHES"}},
        {{3, 0, false, false, 1}, {"FIRST_WIN", "CLEAN_SHEET", "HAT_TRICK"}},
        {{0, 3, false, false, 1}, {"FIRST_WIN", "CLEAN_SHEET", "HAT_TRICK"}},
        {{5, 5, true, true, 1}, {"FIVE_GOALS", "HAT_TRICK"}},
        {{3, 2, true, false, 1}, {"FIRST_WIN", "HAT_TRICK", "COMEBACK_KING"}},
        {{2, 2, true, false, 1}, {}},  // trailed and drew: no comeback
        {{1, 2, true, false, 1}, {"FIRST_WIN"}},
        {{1, 2, false, false, 100, false, true}, {"TEN_MATCHES", "FIRST_WIN", "FAVORITE_CHAMPION"}},
        {{1, 2, false, false, 1, true, false}, {"FIRST_WIN"}},  // the favourite lost
        {{6, 1, false, true, 1, true, false}, {"FIRST_WIN", "FIVE_GOALS", "HAT_TRICK", "FAVORITE_CHAMPION"}},
    };
    // Goals count per side, not in total: 3-2 earns no FIVE_GOALS, while 5-5 does. A goalless draw
    // earns neither CLEAN_SHEET nor FIRST_WIN, which comes with any decided result, even in the
    // hundredth match.
    for (const Case& c : cases) {
        const FinalResult& r = c.result;
        EXPECT_EQ(achievements_earned(r), c.keys) << r.score1 << "-" << r.score2;
    }
    // The side that won must be the one that trailed. At 1-2 side 2 won, so a deficit of side 1
    // does not count, and a draw is no comeback even if both trailed.
    EXPECT_TRUE(is_comeback(3, 2, true, false));
    EXPECT_TRUE(is_comeback(1, 2, false, true));
    EXPECT_FALSE(is_comeback(1, 2, true, false));
    EXPECT_FALSE(is_comeback(2, 2, true, true));
}

}  // namespace
}  // namespace zf
