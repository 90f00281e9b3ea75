// The league table: the ten league ids in the order the team table groups its rows, each
// with its name in every language.
#pragma once

#include <span>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

struct LeagueRecord {
    std::string_view id;  // the "league" of a TeamRecord
    LocalizedText name;
};

// All leagues in table order (national sides first, the rest of the world last).
std::span<const LeagueRecord> leagues();

// The league with this id, or nullptr.
const LeagueRecord* find_league(std::string_view id);

}  // namespace zf
