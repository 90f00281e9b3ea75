// The match's rules that need no screen: match length, added time, the clock and goal time
// texts, the colours a goal and the score row pick from a team's colours, and what a final
// result earns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "match/match_types.h"

namespace zf {

// Ticks per simulated minute for a match length setting: 0 -> 16, 1 -> 24, anything else -> 32.
double frames_per_sim_minute(int64_t match_duration);

// Added minutes for a uniform draw r in [0, 1): first half 0-3, second half 0-7.
int added_minutes_first_half(double r);
int added_minutes_second_half(double r);

// A match word ("GOAL", "HT", "FT") in a language; Turkish for a code outside the five.
std::string match_word(std::string_view key, std::string_view lang);

// What the clock shows after the state step of a running tick: "12'", "45+2'", "90+1'", or
// the half-time / full-time word.
std::string clock_text(MatchState state, double sim_minute, bool display_added_time, int added_time_1,
                       int added_time_2, std::string_view lang);

// The minute a goal is credited with, without the minute mark: "1" in the first simulated
// minute, capped at 45 / 90 inside a half, "45+2" in added time, uncapped when the half
// ended in the goal's own tick.
std::string goal_time_text(MatchState state, double sim_minute, bool display_added_time);

// Whether a ball in the given direction from the arena centre is inside the goal gap: less
// than half the gap's angular width off the gap's direction, strictly. Angles in radians,
// any range.
bool in_goal_gap(double ball_direction, double goal_angle, double width_rad);

// Outline of the goal pop-up: white on dark primaries, black on light ones, or the secondary
// colour when it stands out from the primary.
Color popup_outline_color(Color primary, Color secondary);

struct BannerColors {
    Color text;
    Color outline;
};
// The scorer banner's text and outline colours from the scoring team's primary colour.
BannerColors banner_colors(Color primary);

// The colour of one side's short code and score: dark primaries lightened, near-white ones
// darkened, the rest as they are.
Color side_text_color(Color primary);

// Home won after trailing, or away won after trailing.
bool is_comeback(int score1, int score2, bool team1_trailed, bool team2_trailed);

// What the end of a match is judged on.
struct FinalResult {
    int score1 = 0;
    int score2 = 0;
    bool team1_trailed = false;
    bool team2_trailed = false;
    size_t matches_recorded = 0;  // match history length, this match included
    bool home_is_favourite = false;
    bool away_is_favourite = false;
};

// The achievement keys a result unlocks, in the order they are reported.
std::vector<std::string_view> achievements_earned(const FinalResult& result);

}  // namespace zf
