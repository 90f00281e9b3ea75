// The shop's rules: card buttons, the video countdown and the notification dot.
#include <gtest/gtest.h>

#include "features/shop_rules.h"

namespace zf {
namespace {

// The equal pair is settled first, so none with none is equipped. After that "none" stands for
// taking the current item off: with magic_hat in use its button reads unequip, while "default"
// with gold in use is a plain equip.
TEST(ShopRules, CardButtonFollowsTheItemInUse) {
    struct Case {
        const char* item;
        const char* equipped;
        EquipButton button;
    } cases[] = {
        {"gold", "gold", EquipButton::equipped},     {"default", "gold", EquipButton::equip},
        {"none", "none", EquipButton::equipped},     {"magic_hat", "none", EquipButton::equip},
        {"none", "magic_hat", EquipButton::unequip}, {"magic_hat", "magic_hat", EquipButton::equipped},
    };
    for (const Case& c : cases) EXPECT_EQ(equip_button(c.item, c.equipped), c.button) << c.item << " / " << c.equipped;
}

// Fractions are cut, not rounded: 599.5 shows 09:59 and 0.9 shows 00:00. Times below zero are held
// at 00:00, and minutes never roll over into hours, so 7200 seconds read 120:00.
TEST(ShopRules, VideoCountdownShowsWholeMinutesAndSeconds) {
    struct Case {
        double left;
        const char* text;
    } cases[] = {{599.5, "⏳ 09:59"}, {600, "⏳ 10:00"}, {65, "⏳ 01:05"},
                 {0.9, "⏳ 00:00"},   {-3, "⏳ 00:00"},  {7200, "⏳ 120:00"}};
    for (const Case& c : cases) EXPECT_EQ(video_cooldown_text(c.left), c.text) << c.left;
}

TEST(ShopRules, DotShowsWhileAnythingWaits) {
    // The baseline has every source used up: one quest is short of its target, the other is
    // finished but already claimed. Each case below changes one thing, so a true result can come
    // from that change alone.
    SavedProfile nothing_left;
    nothing_left.lucky_wheel_free_spins_used = 1;
    nothing_left.lucky_wheel_ad_spins_used = 3;
    nothing_left.daily_quests = {ValueMap{{"progress", 1.0}, {"target", 2.0}, {"claimed", false}},
                                 ValueMap{{"progress", 3.0}, {"target", 3.0}, {"claimed", true}}};
    EXPECT_FALSE(shop_has_something_waiting(nothing_left));

    struct Case {
        const char* what;
        void (*change)(SavedProfile&);
    } cases[] = {
        {"a finished quest",
         [](SavedProfile& p) {
             // There is no "claimed" field here; its absence has to count as not yet claimed.
             p.daily_quests.push_back(ValueMap{{"progress", 2.0}, {"target", 2.0}});
         }},
        {"a quest with no fields is finished",
         [](SavedProfile& p) {
             // With no target stored, a progress of 1 is already enough to count as finished.
             p.daily_quests.push_back(ValueMap{{"progress", 1.0}});
         }},
        {"the free spin", [](SavedProfile& p) { p.lucky_wheel_free_spins_used = 0; }},
        {"an earned spin", [](SavedProfile& p) { p.lucky_wheel_pending_ad_spins = 1; }},
        {"a video spin left", [](SavedProfile& p) { p.lucky_wheel_ad_spins_used = 2; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps an earlier change from making a later one pass.
        SavedProfile profile = nothing_left;
        c.change(profile);
        EXPECT_TRUE(shop_has_something_waiting(profile)) << c.what;
    }
}

}  // namespace
}  // namespace zf
