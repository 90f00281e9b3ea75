// The team table: every national side and club the player can pick, in the order the
// menus list them (grouped by league). Built once on first use and never changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace zf {

struct TeamRecord {
    std::string name;        // display name, also the key stored in saves and match records
    Color primary, secondary;
    std::string short_code;  // logo and badge files are named after it; a few teams share one
    std::string league;      // a league id of leagues()
    bool national = false;   // a national side rather than a club
};

// All teams in table order.
const std::vector<TeamRecord>& teams();

// The team with exactly this display name, or nullptr. Constant time.
const TeamRecord* find_team(std::string_view name);

// The teams of one league id, in table order; empty for an unknown id.
std::vector<const TeamRecord*> teams_in_league(std::string_view league);

}  // namespace zf
