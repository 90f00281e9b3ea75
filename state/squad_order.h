// The row order of the squad names, kept through the progression file.
//
// The file's writer orders the keys of every object by code point, so a team's squad (shirt
// number -> name, in the order of the editor's rows) would come back as "1", "10", "2", ...
// and its first name, the captain, would change by itself after a restart. The profile
// therefore also keeps, for every team with two or more squad entries, its shirt numbers in
// row order under SQUAD_ORDER_KEY, and the load puts each squad back in that order. The
// squad map itself keeps its form, so a reader that knows nothing of the order still reads it.
#pragma once

#include <string_view>

#include "engine/data/value.h"

namespace zf {

inline constexpr std::string_view SQUAD_ORDER_KEY = "custom_player_order";

// Team -> its shirt numbers in stored order, for every squad map of two or more entries;
// an empty map when there is none.
ValueMap squad_row_orders(const ValueMap& custom_player_names);

// Puts every squad map back in the row order recorded for its team in `orders` (numbers it
// does not list follow in their present order). A squad without a recorded order comes from
// a file written before the order was kept: its entry "10" goes first, as the squad editor
// always listed it, so the editor and the captain's name agree.
void restore_squad_row_orders(ValueMap& custom_player_names, const Value& orders);

}  // namespace zf
