// What a quest card of the daily-quests overlay shows for one quest record: its text in
// the player's language and the state of its claim button.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace zf {

// The claim button's state; the first that holds.
enum class QuestButtonState {
    Claimed,     // paid already: disabled
    Claimable,   // progress has reached the target: enabled
    InProgress,  // disabled
};

QuestButtonState quest_button_state(const Value& quest);

// The quest's text in the language, else in English, else "Görev".
std::string quest_card_text(const Value& quest, std::string_view language_code);

}  // namespace zf
