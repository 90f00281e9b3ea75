// The shop's rules: card buttons, the video countdown and the notification dot.
#include "features/shop_rules.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/data/value.h"
#include "state/content/hats.h"
#include "features/quest_cards.h"
#include "features/wheel_spins.h"

namespace zf {

// Answers the shop page's questions from the values passed in and stores nothing. Equality is
// tested first, so the no-hat card reads equipped, not unequip, while no hat is worn.
EquipButton equip_button(std::string_view item_id, std::string_view equipped_id) {
    if (item_id == equipped_id) return EquipButton::equipped;
    return item_id == NO_HAT ? EquipButton::unequip : EquipButton::equip;
}

std::string video_cooldown_text(double seconds_left) {
    // Time below zero shows as 00:00, and minutes are not split into hours: 3600 seconds show as
    // 60:00.
    const int64_t seconds = std::max<int64_t>(0, real_to_int(seconds_left));
    return text_format("⏳ %02d:%02d", seconds / 60, seconds % 60);
}

bool shop_has_something_waiting(const SavedProfile& profile) {
    const bool quest_waits =
        std::any_of(profile.daily_quests.begin(), profile.daily_quests.end(),
                    [](const Value& quest) { return quest_button_state(quest) == QuestButtonState::Claimable; });
    return quest_waits || wheel_offer(profile) != WheelOffer::NothingLeft;
}

}  // namespace zf
