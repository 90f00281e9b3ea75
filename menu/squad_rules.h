// The squad editor's rules, apart from its controls: the rows a stored squad opens with, the
// shirt number a new row is offered, and the squad that SAVE stores from the rows.
//
// Shirt numbers are texts: "07" and "7" are two numbers. Only a number that SAVE has to move
// off a duplicate is worked out from its value, and it never grows past what a number field
// holds (SQUAD_NUMBER_MAX_CHARS).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace zf {

inline constexpr size_t SQUAD_MAX_ROWS = 23;
inline constexpr int SQUAD_NUMBER_MAX_CHARS = 3;
inline constexpr int SQUAD_NAME_MAX_CHARS = 20;

// The order in which new rows are offered shirt numbers.
inline constexpr std::array<std::string_view, 18> pref_numbers = {
    "10", "9", "7", "11", "8", "6", "5", "4", "3", "2", "1", "14", "17", "19", "20", "21", "22", "23",
};

// One row of the editor: the texts of its number and name fields. The first row is the captain.
struct SquadRow {
    std::string number;
    std::string name;
    bool operator==(const SquadRow&) const = default;
};

// The rows a team's stored squad opens with: a map's entries in stored order, or the entries
// of the older list form numbered the way new rows are, names trimmed; with no entry two
// empty rows "10" and "9", and one entry is joined by an empty "9" (or "10" when it is "9").
std::vector<SquadRow> squad_rows_from_stored(const Value& stored);

// The number offered to a new row: the first of pref_numbers that no row uses, else the row
// count plus one (which SAVE moves on when it is taken).
std::string next_shirt_number(const std::vector<std::string>& numbers_in_use);

// The squad SAVE stores: every row with a name, in row order, under its number. A blank or
// non-numeric number becomes "10" on the first row and the count of names so far plus one on
// the others; a number already used moves up to the next free value.
ValueMap squad_from_rows(const std::vector<SquadRow>& rows);

}  // namespace zf
