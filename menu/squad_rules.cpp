// Squad editor rules: opening rows, offered numbers and the stored squad.
#include "menu/squad_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_set>

#include "engine/data/text.h"

namespace zf {

namespace {

constexpr int64_t LOWEST_FITTING_NUMBER = -99;  // "-99": three characters
constexpr int64_t HIGHEST_FITTING_NUMBER = 999;

bool contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string stored_name(const Value& name) { return name.is_string() ? text_trim(*name.if_string()) : std::string(); }

// The value of a whole-number text, held inside the range that can still fit a field.
int64_t number_value(std::string_view number) {
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return number.front() == '-' ? INT64_MIN : INT64_MAX;
    return value;
}

// The number itself when it is free; else the next free value above it that fits a field;
// else the lowest free number from 1 (a squad has far fewer rows than there are numbers).
std::string free_number(const std::string& number, const std::unordered_set<std::string>& used) {
    if (!used.contains(number)) return number;
    const int64_t value = number_value(number);
    const int64_t first = value >= HIGHEST_FITTING_NUMBER ? HIGHEST_FITTING_NUMBER + 1
                                                          : std::max(value + 1, LOWEST_FITTING_NUMBER);
    for (int64_t candidate = first; candidate <= HIGHEST_FITTING_NUMBER; ++candidate) {
        if (std::string text = std::to_string(candidate); !used.contains(text)) return text;
    }
    for (int64_t candidate = 1;; ++candidate) {
        if (std::string text = std::to_string(candidate); !used.contains(text)) return text;
    }
}

}  // namespace

std::vector<SquadRow> squad_rows_from_stored(const Value& stored) {
    std::vector<SquadRow> rows;
    if (const ValueMap* by_number = stored.if_map()) {
        for (const auto& entry : *by_number) rows.push_back({entry.key, stored_name(entry.value)});
    } else if (const ValueList* names = stored.if_list()) {
        std::vector<std::string> numbers;
        for (const Value& name : *names) {
            numbers.push_back(next_shirt_number(numbers));
            rows.push_back({numbers.back(), stored_name(name)});
        }
    }
    if (rows.empty()) return {{"10", ""}, {"9", ""}};
    if (rows.size() == 1) rows.push_back({rows.front().number == "9" ? "10" : "9", ""});
    return rows;
}

std::string next_shirt_number(const std::vector<std::string>& numbers_in_use) {
    for (std::string_view number : pref_numbers) {
        if (!contains(numbers_in_use, number)) return std::string(number);
    }
    return std::to_string(numbers_in_use.size() + 1);
}

ValueMap squad_from_rows(const std::vector<SquadRow>& rows) {
    ValueMap squad;
    std::unordered_set<std::string> used;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string name = text_trim(rows[i].name);
        if (name.empty()) continue;
        std::string number = text_trim(rows[i].number);
        if (!text_is_whole_number(number)) number = i == 0 ? "10" : std::to_string(squad.size() + 1);
        number = free_number(number, used);
        used.insert(number);
        squad.set(number, std::move(name));
    }
    return squad;
}

}  // namespace zf
