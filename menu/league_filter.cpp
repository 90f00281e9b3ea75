#include "menu/league_filter.h"

#include "engine/data/text.h"
#include "state/content/teams.h"

namespace zf {

namespace {

constexpr std::string_view WORLD_LEAGUE = "WORLD";

bool filter_takes_league(std::string_view filter_id, std::string_view league) {
    return filter_id == "ALL" || filter_id == "SELECT" || filter_id == league;
}

bool name_matches(std::string_view team_name, std::string_view search_lower) {
    return search_lower.empty() || text_contains(text_to_lower(team_name), search_lower);
}

}  // namespace

std::string_view team_league(std::string_view team_name) {
    const TeamRecord* record = find_team(team_name);
    if (!record || record->league.empty()) return WORLD_LEAGUE;
    return record->league;
}

bool team_listed(std::string_view team_name, std::string_view filter_id, std::string_view search_text) {
    return filter_takes_league(filter_id, team_league(team_name)) && name_matches(team_name, text_to_lower(search_text));
}

std::vector<std::string> listed_teams(const std::vector<std::string>& names, std::string_view filter_id,
                                      std::string_view search_text) {
    const std::string search_lower = text_to_lower(search_text);
    std::vector<std::string> listed;
    for (const std::string& name : names)
        if (filter_takes_league(filter_id, team_league(name)) && name_matches(name, search_lower))
            listed.push_back(name);
    return listed;
}

}  // namespace zf
