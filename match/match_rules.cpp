/*
 * Turns plain match values (a random draw, the simulated minute, scores, angles, team colours)
 * into minutes, texts, colours and yes/no answers, keeping no state of its own. Added time is
 * looked up in threshold tables, and the caller hands the drawn minutes back to clock_text later.
 * The clock and the goal texts share one helper for added time, so both read alike there. The
 * colour functions compare luminance with fixed limits.
 */
#include "match/match_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "state/content/languages.h"
#include "state/content/match_texts.h"

namespace zf {

namespace {

// These cap goal_time_text only; the added_minute calls spell out 45 and 90 themselves, so a new
// half length has to be changed there too.
constexpr double FIRST_HALF_END = 45.0;
constexpr double SECOND_HALF_END = 90.0;

// Upper bounds on r and the minutes they give; the last row catches the rest.
struct AddedTimeRow {
    double below;
    int minutes;
};
// Rows must rise in `below`. For a uniform draw the chances of 0, 1, 2 and 3 minutes are 20, 20,
// 40 and 20 percent.
constexpr std::array<AddedTimeRow, 4> FIRST_HALF_ADDED = {{{0.2, 0}, {0.4, 1}, {0.8, 2}, {2.0, 3}}};
// Four and five minutes have a 20 percent chance each, the other six values 10 percent each.
constexpr std::array<AddedTimeRow, 8> SECOND_HALF_ADDED = {
    {{0.1, 0}, {0.2, 1}, {0.3, 2}, {0.4, 3}, {0.6, 4}, {0.8, 5}, {0.9, 6}, {2.0, 7}}};

template <size_t N>
int first_row_above(const std::array<AddedTimeRow, N>& rows, double r) {
    // The bound is exclusive: r = 0.4 in the first half fails 0.2 and 0.4, passes 0.8 and gives 2.
    for (const AddedTimeRow& row : rows)
        if (r < row.below) return row.minutes;
    return rows.back().minutes;
}

constexpr double TWO_PI = 2 * std::numbers::pi;

// An angle brought into [0, 2pi).
double wrapped(double angle) {
    // fmod keeps the sign of the angle, so -pi/2 stays negative and needs a full turn added to
    // become 3pi/2.
    const double a = std::fmod(angle, TWO_PI);
    return a < 0 ? a + TWO_PI : a;
}

int whole(double value) { return static_cast<int>(std::floor(value)); }

// "45+2": the minute of added time, counted from 1.
std::string added_minute(int half_end, double sim_minute) {
    // At 46.3 in the first half, floor(1.3) + 1 gives "45+2"; exactly 45.0 gives "45+1".
    return std::to_string(half_end) + "+" + std::to_string(whole(sim_minute - half_end) + 1);
}

}  // namespace

std::string_view match_state_name(MatchState state) {
    switch (state) {
        case MatchState::INTRO: return "INTRO";
        case MatchState::FIRST_HALF: return "FIRST_HALF";
        case MatchState::HALFTIME: return "HALFTIME";
        case MatchState::SECOND_HALF: return "SECOND_HALF";
        case MatchState::FULLTIME: return "FULLTIME";
    }
    return "INTRO";
}

ValueMap GoalEvent::to_value() const {
    return {{"team_id", team_id},   {"team_name", team_name}, {"scorer", scorer}, {"minute", minute},
            {"sim_minute", sim_minute}, {"score1", score1},   {"score2", score2}};
}

// Each total is the ticks for 45 minutes: 720, 1080 or 1440, which is 12, 18 or 24 seconds at 60
// ticks a second.
double frames_per_sim_minute(int64_t match_duration) {
    if (match_duration == 0) return 720.0 / 45.0;
    if (match_duration == 1) return 1080.0 / 45.0;
    return 1440.0 / 45.0;
}

int added_minutes_first_half(double r) { return first_row_above(FIRST_HALF_ADDED, r); }
int added_minutes_second_half(double r) { return first_row_above(SECOND_HALF_ADDED, r); }

std::string match_word(std::string_view key, std::string_view lang) {
    // The table itself has no fallback language; a code from a damaged save shows Turkish
    // rather than an empty clock.
    const LocalizedText* texts = match_texts().find(key);
    // An unknown word is shown as its own key.
    if (!texts) return std::string(key);
    return std::string(*texts->in_language(lang, LanguageFallback::Turkish));
}

std::string clock_text(MatchState state, double sim_minute, bool display_added_time, int added_time_1,
                       int added_time_2, std::string_view lang) {
    switch (state) {
        case MatchState::HALFTIME: return match_word("HT", lang);
        case MatchState::FULLTIME: return match_word("FT", lang);
        case MatchState::FIRST_HALF:
            // With no minutes added, the plain minute is shown even when the added-time flag is
            // on.
            if (display_added_time && added_time_1 > 0) return added_minute(45, sim_minute) + "'";
            break;
        case MatchState::SECOND_HALF:
            if (display_added_time && added_time_2 > 0) return added_minute(90, sim_minute) + "'";
            break;
        case MatchState::INTRO: break;
    }
    return std::to_string(whole(sim_minute)) + "'";
}

std::string goal_time_text(MatchState state, double sim_minute, bool display_added_time) {
    // A goal counts in the minute being played, one above the clock: at 12.7 the clock shows 12'
    // and the goal gets 13.
    const int next_minute = whole(sim_minute) + 1;
    if (state == MatchState::FIRST_HALF) {
        if (display_added_time) return added_minute(45, sim_minute);
        return std::to_string(std::min(next_minute, static_cast<int>(FIRST_HALF_END)));
    }
    if (state == MatchState::SECOND_HALF) {
        if (display_added_time) return added_minute(90, sim_minute);
        return std::to_string(std::min(next_minute, static_cast<int>(SECOND_HALF_END)));
    }
    return std::to_string(next_minute);
}

bool in_goal_gap(double ball_direction, double goal_angle, double width_rad) {
    // Directions on either side of zero look far apart: 0.1 and 2pi - 0.1 differ by about 6.08,
    // which the loop folds to 0.2. With a gap of 0.505 the limit is 0.2525, so that counts as
    // inside.
    double difference = std::abs(wrapped(ball_direction) - wrapped(goal_angle));
    while (difference > std::numbers::pi) difference = std::abs(TWO_PI - difference);
    return difference < width_rad / 2;
}

Color popup_outline_color(Color primary, Color secondary) {
    const float lum = primary.luminance();
    // Primary 0.2 with secondary 0.7 differs by 0.5 and takes the secondary; with 0.4 it falls
    // through to white.
    if (std::abs(secondary.luminance() - lum) > 0.38f) return secondary;
    return lum < 0.35f ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}

BannerColors banner_colors(Color primary) {
    const float lum = primary.luminance();
    // The outline is decided at 0.45 from the untouched primary; the text is then shifted only at
    // the dark and light ends.
    BannerColors colors{primary, lum > 0.45f ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1}};
    if (lum < 0.25f) colors.text = primary.lightened(0.35f);
    else if (lum > 0.85f) colors.text = primary.darkened(0.15f);
    return colors;
}

Color side_text_color(Color primary) {
    const float lum = primary.luminance();
    if (lum < 0.3f) return primary.lightened(0.35f);
    if (lum > 0.85f) return primary.darkened(0.2f);
    return primary;
}

bool is_comeback(int score1, int score2, bool team1_trailed, bool team2_trailed) {
    return (score1 > score2 && team1_trailed) || (score2 > score1 && team2_trailed);
}

// Each test stands alone, so one result can earn several keys: a 5-0 gives FIRST_WIN, CLEAN_SHEET,
// FIVE_GOALS and HAT_TRICK. Either side's result counts, except for the favourite's win.
std::vector<std::string_view> achievements_earned(const FinalResult& r) {
    std::vector<std::string_view> keys;
    const bool home_won = r.score1 > r.score2, away_won = r.score2 > r.score1;
    if (r.matches_recorded >= 10) keys.push_back("TEN_MATCHES");
    if (r.score1 != r.score2) keys.push_back("FIRST_WIN");
    // A 0-0 draw does not count: the other side must have scored.
    if ((r.score1 > 0 && r.score2 == 0) || (r.score2 > 0 && r.score1 == 0)) keys.push_back("CLEAN_SHEET");
    if (r.score1 >= 5 || r.score2 >= 5) keys.push_back("FIVE_GOALS");
    if (r.score1 >= 3 || r.score2 >= 3) keys.push_back("HAT_TRICK");
    if (is_comeback(r.score1, r.score2, r.team1_trailed, r.team2_trailed)) keys.push_back("COMEBACK_KING");
    if ((r.home_is_favourite && home_won) || (r.away_is_favourite && away_won)) keys.push_back("FAVORITE_CHAMPION");
    return keys;
}

}  // namespace zf
