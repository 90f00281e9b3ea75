// Statistics figures: everything the statistics tab shows, worked out afresh from the
// match history and the favourite team, apart from the page that draws them.
//
// Three walks over the newest 100 records: the favourite's card (newest to oldest), the
// general figures (oldest to newest) and the five most recent results. The history file
// is not signed, so its numbers may be anything: sums and differences saturate at the
// int64 limits, and a record that is not a map, or lacks a team name or a score, is left
// out of every figure. Percentages are whole numbers rounded down (29 of 50 is 58).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace zf {

enum class MatchOutcome { win, draw, loss };

// One stored match as the statistics read it.
struct MatchLine {
    std::string home;
    std::string away;
    int64_t home_score = 0;
    int64_t away_score = 0;
    int64_t home_yellow = 0;
    int64_t home_red = 0;
    int64_t away_yellow = 0;
    int64_t away_red = 0;
};

// The favourite's biggest win or loss: "-" and no opponent line while there is none.
struct ResultRecord {
    std::string score = "-";    // the favourite's goals first: "1 - 4"
    std::string opponent_line;  // "vs " and the opponent's name
};

struct FavouriteFigures {
    int64_t played = 0;
    int64_t wins = 0;
    int64_t draws = 0;
    int64_t losses = 0;
    int64_t goals_for = 0;
    int64_t goals_against = 0;
    int64_t goal_difference = 0;
    int64_t yellow_cards = 0;
    int64_t red_cards = 0;
    int64_t clean_sheets = 0;
    int64_t win_rate = 0;  // whole percent
    ResultRecord biggest_win;
    ResultRecord biggest_loss;
    std::vector<MatchOutcome> form;  // the last five at most, oldest first
};

struct GeneralFigures {
    int64_t total = 0;
    int64_t home_wins = 0;
    int64_t away_wins = 0;
    int64_t draws = 0;
    int64_t home_win_percent = 0;
    int64_t away_win_percent = 0;
    int64_t draw_percent = 0;
    int64_t total_goals = 0;
    std::string average_goals;  // per match, one decimal: "2.3"
    MatchLine most_goals;       // the oldest of the highest-scoring matches
    int64_t most_goals_sum = 0;
    std::optional<MatchLine> biggest_margin;  // none when every match was a draw
};

// A row of the recent list; "favourite" here means the very same name, not the same team.
struct RecentRow {
    MatchLine match;
    MatchOutcome badge = MatchOutcome::draw;  // the favourite's result, else win or draw
    bool home_is_favourite = false;
    bool away_is_favourite = false;
};

struct StatsFigures {
    std::optional<FavouriteFigures> favourite;  // only when a favourite is chosen
    std::optional<GeneralFigures> general;      // only when a usable match is stored
    std::vector<RecentRow> recent;              // newest first, five at most
};

// Whether two team names stand for the same team (Global::is_team_match).
using SameTeamTest = std::function<bool(std::string_view, std::string_view)>;

StatsFigures compute_stats_figures(const ValueList& history, std::string_view favourite_team,
                                   const SameTeamTest& same_team);

// The record as a match, or nothing when it is not a map or lacks a team name or a score.
// Scores fall back to the older keys "score_h" and "score_a"; missing card counts are 0.
std::optional<MatchLine> read_match_line(const Value& record);

// part of whole in whole percent, rounded down; 0 for an empty whole.
int64_t whole_percent(int64_t part, int64_t whole);
// The win rate as every language writes it, percent sign first: "%66".
std::string percent_sign_first(int64_t percent);
// "4 - 1".
std::string score_text(int64_t first, int64_t second);
// "GALATA FK 4 - 1 FENER FK".
std::string match_line_text(const MatchLine& match);

}  // namespace zf
