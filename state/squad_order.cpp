// Squad row order: written beside the squad names, put back after they are read.
#include "state/squad_order.h"

#include <string>
#include <vector>

namespace zf {

namespace {

constexpr std::string_view LEGACY_CAPTAIN_NUMBER = "10";

// The squad with the listed numbers first, in list order, then the rest as they stand.
ValueMap reordered(const ValueMap& squad, const std::vector<std::string_view>& first) {
    ValueMap result;
    for (std::string_view number : first) {
        const Value* name = squad.find(number);
        if (name && !result.contains(number)) result.set(number, *name);
    }
    for (const auto& entry : squad) {
        if (!result.contains(entry.key)) result.set(entry.key, entry.value);
    }
    return result;
}

// The texts of a stored order list (a list); anything that is not text is left out.
std::vector<std::string_view> listed_numbers(const Value& order) {
    std::vector<std::string_view> numbers;
    for (const Value& number : *order.if_list()) {
        if (const std::string* text = number.if_string()) numbers.push_back(*text);
    }
    return numbers;
}

}  // namespace

ValueMap squad_row_orders(const ValueMap& custom_player_names) {
    ValueMap orders;
    for (const auto& [team, squad] : custom_player_names) {
        const ValueMap* by_number = squad.if_map();
        if (!by_number || by_number->size() < 2) continue;
        ValueList numbers;
        numbers.reserve(by_number->size());
        for (const auto& entry : *by_number) numbers.emplace_back(entry.key);
        orders.set(team, std::move(numbers));
    }
    return orders;
}

void restore_squad_row_orders(ValueMap& custom_player_names, const Value& orders) {
    for (auto& [team, squad] : custom_player_names) {
        const ValueMap* by_number = squad.if_map();
        if (!by_number || by_number->size() < 2) continue;
        const Value& order = orders[team];  // null when nothing is recorded for the team
        if (order.is_list()) {
            squad = reordered(*by_number, listed_numbers(order));
        } else {
            squad = reordered(*by_number, {LEGACY_CAPTAIN_NUMBER});
        }
    }
}

}  // namespace zf
