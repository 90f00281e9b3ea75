// Quest cards.
#include "features/quest_cards.h"

#include "state/daily_quests.h"

namespace zf {

// Derives a quest card's button state and text by trying cases in order. Claimed is tested before
// reached, since a paid quest can still count as reached and would otherwise be claimable again.
QuestButtonState quest_button_state(const Value& quest) {
    if (quest_claimed(quest)) return QuestButtonState::Claimed;
    if (quest_reached(quest)) return QuestButtonState::Claimable;
    return QuestButtonState::InProgress;
}

std::string quest_card_text(const Value& quest, std::string_view language_code) {
    if (std::string text = quest_desc(quest, language_code); !text.empty()) return text;
    if (std::string text = quest_desc(quest, "ENG"); !text.empty()) return text;
    return "Görev";
}

}  // namespace zf
