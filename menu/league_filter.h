// The league filter of the team lists: its twelve rows, in the order the drop-down lists
// them, and the rule that decides which teams a side lists under a filter and a search text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

struct LeagueFilterRow {
    std::string_view key;  // menu text of the row
    std::string_view id;   // a league id, or "SELECT" / "ALL" for every team
};

inline constexpr std::array<LeagueFilterRow, 12> LEAGUE_FILTER_CONFIG = {{
    {"LEAGUE_SELECT", "SELECT"},
    {"LEAGUE_TURKEY", "TURKEY"},
    {"LEAGUE_NATIONAL", "NATIONAL"},
    {"LEAGUE_ENGLAND", "ENGLAND"},
    {"LEAGUE_SPAIN", "SPAIN"},
    {"LEAGUE_GERMANY", "GERMANY"},
    {"LEAGUE_ITALY", "ITALY"},
    {"LEAGUE_FRANCE", "FRANCE"},
    {"LEAGUE_USA", "USA"},
    {"LEAGUE_SAUDI", "SAUDI"},
    {"LEAGUE_WORLD", "WORLD"},
    {"LEAGUE_ALL", "ALL"},
}};

// The row a side starts on, and the one a stored row outside the list falls back to.
inline constexpr int DEFAULT_LEAGUE_ROW = 1;
// The filter a side reads when its drop-down is missing or empty.
inline constexpr std::string_view DEFAULT_LEAGUE_FILTER = "TURKEY";

// The league a team counts in: its record's, or "WORLD" for a name without a record or a
// record without a league.
std::string_view team_league(std::string_view team_name);

// Whether a team is listed under a filter id and a search text. The search is a substring
// test on the name, both folded by text_fold_for_search (the four Turkish i's as one
// letter), untrimmed.
bool team_listed(std::string_view team_name, std::string_view filter_id, std::string_view search_text);

// The names of `names` that a side lists, in their order.
std::vector<std::string> listed_teams(const std::vector<std::string>& names, std::string_view filter_id,
                                      std::string_view search_text);

}  // namespace zf
