// The shop page as the player uses it: equipping skins and hats (saved at once), claiming a
// quest, the watch-video countdown, the notification dot and the carousels' drags.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/json.h"
#include "engine/platform/clock.h"
#include "feature_world.h"
#include "features/shop_rules.h"
#include "state/daily_quests.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

// 2025-03-14 12:00:00 UTC.
constexpr double MARCH_14_NOON = 1741953600.0;

// Uses the shop page through taps, drags and the menu's own methods, then checks the page's nodes,
// the shared game state and the saved profile. A settable clock replaces the real one before the
// menu opens, so the daily reset and the video countdown depend only on the test. Equipping an
// item or changing the language replaces the whole page, so the helpers look nodes up from the tab
// container at each call. A pointer to a page or a button must therefore be fetched again after
// such a step.
class ShopPageTest : public ::testing::Test {
protected:
    TestClock clock{MARCH_14_NOON};
    MenuWorld world;
    MainMenu* menu = nullptr;
    std::vector<std::string> service_calls;

    void SetUp() override {
        clock_set(&clock);
        menu = world.open_menu();
        ASSERT_NE(menu, nullptr);
        Global& g = *world.g;
        g.current_lang = "ENG";
        g.play_games_achievements_client = std::make_unique<FakeAchievementsClient>(service_calls);
    }
    // The global clock pointer aims at a member of this fixture, so it has to be cleared before
    // the fixture is destroyed.
    void TearDown() override { clock_set(nullptr); }

    Control* show_shop() {
        menu->_switch_tab(2, true);
        world.frames(2);
        return page();
    }
    Control* page() const { return dynamic_cast<Control*>(menu->tabs_hbox->child(2)); }
    Control* at(const std::string& path) const { return page()->get_node_as<Control>("Body/Scroll/Cards/" + path); }
    // The shelf's name builds the path: "Skin" with "Skin_gold" leads to
    // SkinPanel/Column/SkinCarousel/Cards/Skin_gold/Column. A card has its button under one of two
    // names, so the name found tells whether the item is equipped; null means that neither is
    // there.
    Button* item_button(const std::string& shelf, const std::string& card) const {
        Node* column = at(shelf + "Panel/Column/" + shelf + "Carousel/Cards/" + card + "/Column");
        for (const char* name : {"EquipButton", "EquippedButton"})
            if (auto* button = column->get_node_as<Button>(name)) return button;
        return nullptr;
    }
    // Scrolls the item's card into view, as a player would, and presses its button.
    void press_item(const std::string& shelf, const std::string& card) {
        Button* button = item_button(shelf, card);
        ASSERT_NE(button, nullptr);
        // A tap lands at the button's place on the screen, so a card scrolled out of the carousel
        // has to be brought into view first.
        dynamic_cast<ScrollArea*>(at(shelf + "Panel/Column/" + shelf + "Carousel"))->ensure_visible(*button);
        world.frames();
        world.tap(button);
        world.frames();
    }
    // Everything waiting in the shop used up but the quests.
    void use_up_wheel_spins() {
        Global& g = *world.g;
        // Marks the counters as today's; with an older date the next daily reset would give the
        // spins back.
        g.daily_date = daily_date_today();
        g.lucky_wheel_free_spins_used = 1;
        // Three video spins and the free one used, with none pending, leave the wheel nothing to
        // offer, so it cannot light the dot.
        g.lucky_wheel_ad_spins_used = 3;
        g.lucky_wheel_pending_ad_spins = 0;
    }
};

TEST_F(ShopPageTest, EquippingASkinSavesItAndRebuildsThePage) {
    show_shop();
    EXPECT_EQ(item_button("Skin", "Skin_default")->name(), "EquippedButton");
    // Kept only to compare addresses; the page it points to is gone after the rebuild.
    Control* before = page();
    press_item("Skin", "Skin_gold");
    EXPECT_EQ(world.g->equipped_ball_skin, "gold");
    EXPECT_EQ(world.saved_profile()["equipped_ball_skin"].as_string(), "gold");
    EXPECT_NE(page(), before) << "rebuilt whole";
    EXPECT_EQ(item_button("Skin", "Skin_gold")->name(), "EquippedButton");
    EXPECT_EQ(item_button("Skin", "Skin_default")->text(), "EQUIP");
    // Goes through the shop's whole list, so a second skin still marked as equipped would be
    // found.
    const auto equipped = std::count_if(SHOP_BALL_SKINS.begin(), SHOP_BALL_SKINS.end(), [&](const ShopSkinEntry& skin) {
        return item_button("Skin", "Skin_" + std::string(skin.id))->name() == "EquippedButton";
    });
    EXPECT_EQ(equipped, 1);
}

TEST_F(ShopPageTest, HatsEquipAndUnequipWithTheAchievementOnlyForAHat) {
    show_shop();
    EXPECT_EQ(item_button("Hat", "Hat_none")->name(), "EquippedButton");
    EXPECT_EQ(item_button("Hat", "Hat_magic_hat")->text(), "EQUIP");
    press_item("Hat", "Hat_magic_hat");
    EXPECT_EQ(world.g->equipped_hat, "magic_hat");
    EXPECT_EQ(world.saved_profile()["equipped_hat"].as_string(), "magic_hat");
    EXPECT_EQ(item_button("Hat", "Hat_none")->text(), "UNEQUIP");
    EXPECT_EQ(std::count(service_calls.begin(), service_calls.end(), "unlock "), 1) << "ROYALTY sent";
    // The achievement is also recorded in the game's own list, besides the call to the service.
    EXPECT_NE(std::find(world.g->unlocked_achievements.begin(), world.g->unlocked_achievements.end(), "ROYALTY"),
              world.g->unlocked_achievements.end());

    press_item("Hat", "Hat_none");
    EXPECT_EQ(world.g->equipped_hat, "none");
    EXPECT_EQ(world.saved_profile()["equipped_hat"].as_string(), "none");
    // The count is still the one from the magic hat, so taking a hat off unlocks nothing.
    EXPECT_EQ(std::count(service_calls.begin(), service_calls.end(), "unlock "), 1) << "nothing sent for UNEQUIP";

    Control* before = page();
    press_item("Hat", "Hat_none");  // EQUIPPED: no action of its own
    EXPECT_EQ(page(), before);
}

TEST_F(ShopPageTest, AFinishedQuestIsClaimedOnceAndTheDotFollows) {
    // Leaves the quest as the only thing that can light the dot, so the dot's change below is due
    // to the claim.
    use_up_wheel_spins();
    Global& g = *world.g;
    // A single quest with progress 2 of 2, unclaimed and worth 40, replaces the day's own quests.
    g.daily_quests = {ValueMap{{"id", "q1"},
                               {"progress", 2.0},
                               {"target", 2.0},
                               {"reward", 40.0},
                               {"claimed", false},
                               {"desc", ValueMap{{"ENG", "Win 2 matches"}}}}};
    menu->_update_shop_notification();
    ASSERT_TRUE(menu->shop_notification_dot);
    EXPECT_TRUE(menu->shop_notification_dot->visible());
    show_shop();
    Control* claim = at("QuestPanel/Column/Quest0/Row/ClaimButton");
    ASSERT_NE(claim, nullptr);
    world.tap(claim);
    world.frames();
    EXPECT_EQ(g.ad_credits, 40);
    EXPECT_EQ(world.saved_profile()["ad_credits"].as_int(), 40);
    EXPECT_TRUE(world.saved_profile()["daily_quests"][0]["claimed"].as_bool());
    EXPECT_TRUE(label_with_text(*menu, "Earned +40 Coins!"));
    // Looked up again, because after the claim the row holds a disabled button under another name.
    auto* claimed = page()->get_node_as<Button>("Body/Scroll/Cards/QuestPanel/Column/Quest0/Row/ClaimedButton");
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->disabled());
    EXPECT_EQ(page()->get_node_as<Label>("Body/Header/LeftRoom/CoinButton/Content/Balance")->text(), "40");
    // With the quest paid and no spins left, nothing waits in the shop any more.
    EXPECT_FALSE(menu->shop_notification_dot->visible());
    world.tap(claimed);
    EXPECT_EQ(g.ad_credits, 40) << "paid once";
}

TEST_F(ShopPageTest, ANewDayResetsBeforeTheDotIsWorkedOut) {
    use_up_wheel_spins();
    // No quests and no spins: the dot must start hidden, or its lighting up below would prove
    // nothing.
    world.g->daily_quests.clear();
    menu->_update_shop_notification();
    EXPECT_FALSE(menu->shop_notification_dot->visible());
    // A whole day from noon to noon, enough to change the date.
    clock.advance(86400);
    menu->_update_shop_notification();
    EXPECT_EQ(world.g->daily_date, daily_date_today());
    // The list was empty, so these three quests can only come from the reset that the dot's update
    // ran first.
    EXPECT_EQ(world.g->daily_quests.size(), 3u);
    EXPECT_TRUE(menu->shop_notification_dot->visible()) << "the new day's free spin";
}

TEST_F(ShopPageTest, WatchVideoButtonCountsDownAndBrightensWhenReady) {
    // Half a second into the cooldown 599.5 s are left, shown as 09:59 because the fraction is
    // dropped.
    world.g->last_rewarded_ad_time = MARCH_14_NOON - 0.5;
    show_shop();
    auto* video = page()->get_node_as<Button>("Body/Scroll/Cards/Rewards/WatchVideoButton");
    EXPECT_EQ(video->text(), "⏳ 09:59");
    EXPECT_LT(video->modulate().a, 1.0f);
    // Dimmed but still enabled, so that a press can tell the player how long to wait.
    EXPECT_FALSE(video->disabled());
    clock.advance(600);
    // Moving the clock does not redraw the text; frames have to pass before the page counts again.
    // By now 600.5 s have gone by since the video.
    world.frames(61);
    EXPECT_EQ(video->text(), "WATCH VIDEO (+50 Coins)");
    EXPECT_EQ(video->modulate(), (Color{1, 1, 1, 1}));
}

TEST_F(ShopPageTest, LanguageChangeRebuildsTheShopWhileItStaysInView) {
    Control* before = show_shop();
    menu->_change_language("ITA");
    world.frames();
    // The page is a new one, so its buttons are read again through item_button for the Italian
    // text.
    EXPECT_NE(page(), before);
    EXPECT_EQ(item_button("Skin", "Skin_gold")->text(), "EQUIPAGGIA");
    // Pages are 720 wide, so the third one sits at -1440; the rebuild must not send the player to
    // another tab.
    EXPECT_FLOAT_EQ(menu->tabs_hbox->position().x, -2 * 720.0f);
}

TEST_F(ShopPageTest, VerticalDragsOnACarouselScrollThePage) {
    show_shop();
    Control* card = at("SkinPanel/Column/SkinCarousel/Cards/Skin_neon/Column/Preview");
    Vec2 start = card->global_rect().center();
    world.engine->push_event(InputEvent::pointer_down(start));
    // Six moves of 30 make a drag of 180 upwards with the left button held, begun on a card inside
    // the carousel.
    for (int i = 1; i <= 6; ++i)
        world.engine->push_event(InputEvent::pointer_move(start - Vec2{0, 30.0f * i}, {0, -30}, 1u << MOUSE_LEFT));
    world.engine->push_event(InputEvent::pointer_up(start - Vec2{0, 180}));
    world.frames();
    // Asks for more than 100, not the full 180, since part of a drag may go by before it counts as
    // scrolling.
    EXPECT_GT(menu->shop_scroll_node->v_scroll(), 100);
    // The vertical drag belongs to the page alone; the carousel must not move sideways with it.
    EXPECT_EQ(menu->shop_balls_scroll->h_scroll(), 0);

    // The page has scrolled, so the card's place on the screen is read again before the sideways
    // drag.
    start = card->global_rect().center();
    world.engine->push_event(InputEvent::pointer_down(start));
    for (int i = 1; i <= 6; ++i)
        world.engine->push_event(InputEvent::pointer_move(start - Vec2{30.0f * i, 0}, {-30, 0}, 1u << MOUSE_LEFT));
    world.engine->push_event(InputEvent::pointer_up(start - Vec2{180, 0}));
    world.frames();
    EXPECT_GT(menu->shop_balls_scroll->h_scroll(), 100);
    // The sideways drag moved the carousel and was not also taken as a swipe to another tab.
    EXPECT_EQ(menu->current_tab, 2);
}

}  // namespace
}  // namespace zf::test
