/*
 * Tests a team's league first and its name second; the single-team check and the list builder
 * share both helpers, so they agree on every name.
 */
#include "menu/league_filter.h"

#include "engine/data/text.h"
#include "state/content/teams.h"

namespace zf {

namespace {

constexpr std::string_view WORLD_LEAGUE = "WORLD";

// Ids must match exactly, case included. A name without a record arrives as "WORLD", so it passes
// "WORLD", "ALL" and "SELECT" but not "TURKEY".
bool filter_takes_league(std::string_view filter_id, std::string_view league) {
    return filter_id == "ALL" || filter_id == "SELECT" || filter_id == league;
}

// The caller must fold the search text beforehand, as only the team name is folded here; an empty
// search matches every name.
bool name_matches(std::string_view team_name, std::string_view search_folded) {
    return search_folded.empty() || text_contains(text_fold_for_search(team_name), search_folded);
}

}  // namespace

std::string_view team_league(std::string_view team_name) {
    const TeamRecord* record = find_team(team_name);
    if (!record || record->league.empty()) return WORLD_LEAGUE;
    return record->league;
}

bool team_listed(std::string_view team_name, std::string_view filter_id, std::string_view search_text) {
    return filter_takes_league(filter_id, team_league(team_name)) && name_matches(team_name, text_fold_for_search(search_text));
}

std::vector<std::string> listed_teams(const std::vector<std::string>& names, std::string_view filter_id,
                                      std::string_view search_text) {
    // Folded once here, not again for each name in the loop.
    const std::string search_folded = text_fold_for_search(search_text);
    std::vector<std::string> listed;
    for (const std::string& name : names)
        if (filter_takes_league(filter_id, team_league(name)) && name_matches(name, search_folded))
            listed.push_back(name);
    return listed;
}

}  // namespace zf
