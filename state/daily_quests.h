// Daily quests: the template pool, three per day (easy, medium, hard), and readers for the
// quest records kept in Global::daily_quests.
//
// A quest record is a map copied from a template: "id", "type", "target", "reward",
// "desc" (language code -> text, names filled in), then "progress" and "claimed". Records
// read back from the progression file carry reals, so read the numbers through the helpers
// below, which also supply the defaults for missing fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/value.h"
#include "state/content/languages.h"

namespace zf {

struct QuestTemplate {
    std::string_view id;
    std::string_view type;  // how a match or a spin advances it (daily_quests.cpp)
    int64_t target;
    int64_t reward;         // coins
    LocalizedText desc;     // may hold "{fav}", "{captain}" and "{target}"
};

struct QuestTier {
    std::string_view tier;  // "easy", "medium" or "hard"
    std::array<QuestTemplate, 7> templates;
};

extern const std::array<QuestTier, 3> QUEST_POOL;

// The captain's name when the squad has none (Global::get_active_custom_player_name).
inline constexpr std::string_view CAPTAIN_FALLBACK = "Kaptan";

// Readers of a quest record; a field that is missing (or not a number) gives its default.
int64_t quest_progress(const Value& quest);  // default 0
int64_t quest_target(const Value& quest);    // default 1
int64_t quest_reward(const Value& quest);    // default 30
bool quest_claimed(const Value& quest);
bool quest_reached(const Value& quest);       // progress has reached the target
std::string quest_id(const Value& quest);
std::string quest_type(const Value& quest);
// The record's text in a language; empty when it has none.
std::string quest_desc(const Value& quest, std::string_view language_code);

// "YYYY-MM-DD" of the clock's local date.
std::string daily_date_today();

}  // namespace zf
