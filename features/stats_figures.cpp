// Statistics figures from the match history: the favourite's card, the general figures
// and the recent results.
#include "features/stats_figures.h"

#include <algorithm>

#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "state/global.h"
#include "state/save_format.h"

namespace zf {

namespace {

// A team name, or nothing when the field is missing or not text.
std::optional<std::string> name_field(const Value& record, std::string_view key) {
    const std::string* name = record[key].if_string();
    if (!name) return std::nullopt;
    return *name;
}

// A score under its key or, for records of older versions, under the older key.
std::optional<int64_t> score_field(const Value& record, std::string_view key, std::string_view older_key) {
    for (std::string_view k : {key, older_key}) {
        const Value& score = record[k];
        if (score.is_number()) return score.as_int();
    }
    return std::nullopt;
}

// The newest usable records, oldest first, no more than the history file keeps.
std::vector<MatchLine> usable_matches(const ValueList& history) {
    const size_t first = history.size() > MATCH_HISTORY_LIMIT ? history.size() - MATCH_HISTORY_LIMIT : 0;
    std::vector<MatchLine> lines;
    lines.reserve(history.size() - first);
    for (size_t i = first; i < history.size(); ++i) {
        if (std::optional<MatchLine> line = read_match_line(history[i])) lines.push_back(std::move(*line));
    }
    return lines;
}

// |a - b|, held at the int64 limit.
int64_t margin_between(int64_t a, int64_t b) { return std::max(saturating_sub(a, b), saturating_sub(b, a)); }

MatchOutcome outcome_of(int64_t own, int64_t other) {
    if (own > other) return MatchOutcome::win;
    if (own < other) return MatchOutcome::loss;
    return MatchOutcome::draw;
}

// One match seen from the favourite's side.
struct FavouriteSide {
    int64_t goals_for;
    int64_t goals_against;
    int64_t yellow;
    int64_t red;
    const std::string* opponent;
};

// The favourite's side of a match, home first when both names stand for it.
std::optional<FavouriteSide> favourite_side(const MatchLine& m, std::string_view favourite,
                                            const SameTeamTest& same_team) {
    if (same_team(m.home, favourite))
        return FavouriteSide{m.home_score, m.away_score, m.home_yellow, m.home_red, &m.away};
    if (same_team(m.away, favourite))
        return FavouriteSide{m.away_score, m.home_score, m.away_yellow, m.away_red, &m.home};
    return std::nullopt;
}

// A bigger margin than the best so far replaces it: the newest of equal margins stays,
// as the walk goes from the newest match back.
void keep_if_bigger(ResultRecord& record, int64_t& best_margin, int64_t margin, const FavouriteSide& side) {
    if (margin <= best_margin) return;
    best_margin = margin;
    record.score = score_text(side.goals_for, side.goals_against);
    record.opponent_line = "vs " + *side.opponent;
}

FavouriteFigures favourite_figures(const std::vector<MatchLine>& lines, std::string_view favourite,
                                   const SameTeamTest& same_team) {
    FavouriteFigures f;
    int64_t best_win_margin = -1;
    int64_t best_loss_margin = -1;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const std::optional<FavouriteSide> side = favourite_side(*it, favourite, same_team);
        if (!side) continue;
        ++f.played;
        f.goals_for = saturating_add(f.goals_for, side->goals_for);
        f.goals_against = saturating_add(f.goals_against, side->goals_against);
        f.yellow_cards = saturating_add(f.yellow_cards, side->yellow);
        f.red_cards = saturating_add(f.red_cards, side->red);
        if (side->goals_against == 0) ++f.clean_sheets;

        const MatchOutcome outcome = outcome_of(side->goals_for, side->goals_against);
        const int64_t margin = margin_between(side->goals_for, side->goals_against);
        if (outcome == MatchOutcome::win) {
            ++f.wins;
            keep_if_bigger(f.biggest_win, best_win_margin, margin, *side);
        } else if (outcome == MatchOutcome::loss) {
            ++f.losses;
            keep_if_bigger(f.biggest_loss, best_loss_margin, margin, *side);
        } else {
            ++f.draws;
        }
        if (f.form.size() < 5) f.form.push_back(outcome);
    }
    std::reverse(f.form.begin(), f.form.end());
    f.goal_difference = saturating_sub(f.goals_for, f.goals_against);
    f.win_rate = whole_percent(f.wins, f.played);
    return f;
}

int64_t goal_sum(const MatchLine& m) { return saturating_add(m.home_score, m.away_score); }

GeneralFigures general_figures(const std::vector<MatchLine>& lines) {
    GeneralFigures g;
    g.total = static_cast<int64_t>(lines.size());
    g.most_goals = lines.front();
    g.most_goals_sum = goal_sum(lines.front());
    int64_t biggest_margin = 0;
    // Only a strictly greater value replaces, so the oldest of equals stays.
    for (const MatchLine& m : lines) {
        const int64_t sum = goal_sum(m);
        g.total_goals = saturating_add(g.total_goals, sum);
        if (sum > g.most_goals_sum) {
            g.most_goals = m;
            g.most_goals_sum = sum;
        }
        const int64_t margin = margin_between(m.home_score, m.away_score);
        if (margin > biggest_margin) {
            biggest_margin = margin;
            g.biggest_margin = m;
        }
        switch (outcome_of(m.home_score, m.away_score)) {
            case MatchOutcome::win:
                ++g.home_wins;
                break;
            case MatchOutcome::loss:
                ++g.away_wins;
                break;
            case MatchOutcome::draw:
                ++g.draws;
                break;
        }
    }
    g.home_win_percent = whole_percent(g.home_wins, g.total);
    g.away_win_percent = whole_percent(g.away_wins, g.total);
    g.draw_percent = whole_percent(g.draws, g.total);
    g.average_goals = text_format("%.1f", static_cast<double>(g.total_goals) / static_cast<double>(g.total));
    return g;
}

// The badge of a recent row: the favourite's own result where its very name played, else
// the winner's letter for any decisive match.
RecentRow recent_row(const MatchLine& m, std::string_view favourite) {
    RecentRow row{m};
    row.home_is_favourite = !favourite.empty() && m.home == favourite;
    row.away_is_favourite = !favourite.empty() && m.away == favourite;
    if (row.home_is_favourite) {
        row.badge = outcome_of(m.home_score, m.away_score);
    } else if (row.away_is_favourite) {
        row.badge = outcome_of(m.away_score, m.home_score);
    } else {
        row.badge = m.home_score == m.away_score ? MatchOutcome::draw : MatchOutcome::win;
    }
    return row;
}

}  // namespace

std::optional<MatchLine> read_match_line(const Value& record) {
    if (!record.is_map()) return std::nullopt;
    std::optional<std::string> home = name_field(record, "home");
    std::optional<std::string> away = name_field(record, "away");
    const std::optional<int64_t> home_score = score_field(record, "home_score", "score_h");
    const std::optional<int64_t> away_score = score_field(record, "away_score", "score_a");
    if (!home || !away || !home_score || !away_score) return std::nullopt;
    return MatchLine{std::move(*home),
                     std::move(*away),
                     *home_score,
                     *away_score,
                     record["home_yellow"].as_int(),
                     record["home_red"].as_int(),
                     record["away_yellow"].as_int(),
                     record["away_red"].as_int()};
}

StatsFigures compute_stats_figures(const ValueList& history, std::string_view favourite_team,
                                   const SameTeamTest& same_team) {
    const std::vector<MatchLine> lines = usable_matches(history);
    StatsFigures figures;
    if (!favourite_team.empty()) figures.favourite = favourite_figures(lines, favourite_team, same_team);
    if (lines.empty()) return figures;
    figures.general = general_figures(lines);
    const size_t shown = std::min<size_t>(5, lines.size());
    for (size_t i = 0; i < shown; ++i)
        figures.recent.push_back(recent_row(lines[lines.size() - 1 - i], favourite_team));
    return figures;
}

int64_t whole_percent(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    // Counts of at most a hundred records: the product cannot overflow.
    return part * 100 / whole;
}

std::string percent_sign_first(int64_t percent) { return "%" + std::to_string(percent); }

std::string score_text(int64_t first, int64_t second) { return text_format("%d - %d", first, second); }

std::string match_line_text(const MatchLine& match) {
    return text_format("%s %d - %d %s", match.home, match.home_score, match.away_score, match.away);
}

}  // namespace zf
