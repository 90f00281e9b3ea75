// Opening the main menu: what the first frames show, the layout for the screen's height, the
// guest's sign-in prompt and the listeners on the advertising service.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/page_sizes.h"
#include "menu_world.h"
#include "support/fake_services.h"

namespace zf::test {
namespace {

TEST(MenuStartUp, FirstFrameShowsTheBackgroundAloneThenTheTeamPageOnTab1) {
    MenuWorld world;
    world.engine->change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
    world.frames(1);
    MainMenu* menu = world.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->background.alive());
    EXPECT_FALSE(menu->tabs_hbox.alive());

    world.frames(2);
    ASSERT_TRUE(menu->tabs_hbox.alive());
    ASSERT_EQ(menu->tabs_hbox->child_count(), 3);
    EXPECT_EQ(menu->tabs_hbox->child(0)->name(), "Stats_Placeholder");
    EXPECT_EQ(menu->tabs_hbox->child(2)->name(), "Shop_Placeholder");
    EXPECT_EQ(menu->current_tab, 1);
    // Tab 1 fills the screen at once, without a slide.
    EXPECT_EQ(menu->start_match_btn->global_rect().x, 20 + (680 - menu->content_width) / 2);
    ASSERT_EQ(menu->nav_bar_btns.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(menu->nav_bar_btns[size_t(i)].btn->opacity(), i == 1 ? 1.0f : 0.45f);
        EXPECT_EQ(menu->nav_bar_btns[size_t(i)].indicator->visible(), i == 1);
    }
    EXPECT_TRUE(menu->shop_notification_dot->visible()) << "the day's free wheel spin waits";
}

// The start-up says it runs before anything else it does: a damaged save found when it
// reads the saves again is reported after that line.
TEST(MenuStartUp, SaysItRunsBeforeReadingTheSavesAgain) {
    MenuWorld world;
    LogCapture console;
    ASSERT_TRUE(files_write_atomic("progression.json", "{not a save"));
    world.engine->change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
    world.frames(1);
    const auto ready = std::find(console.lines.begin(), console.lines.end(), "READY IS RUNNING");
    ASSERT_NE(ready, console.lines.end());
    EXPECT_EQ(console.count("READY IS RUNNING"), 1);
    const auto damaged = std::find(console.lines.begin(), console.lines.end(), "[Global] Corrupted progression.json detected.");
    ASSERT_NE(damaged, console.lines.end());
    EXPECT_LT(ready, damaged);
}

// 16:9 is wide, 19.5:9 tall, and a ratio of exactly 1.9 counts as tall.
TEST(MenuStartUp, LayoutFollowsTheScreensHeight) {
    const struct {
        float height;
        bool wide;
    } screens[] = {{1280, true}, {1368, false}, {1560, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        MenuWorld world(screen.height);
        MainMenu* menu = world.open_menu();
        EXPECT_EQ(menu->is_tablet, screen.wide);
        const TeamPageSizes& sizes = screen.wide ? WIDE_PAGE : TALL_PAGE;
        EXPECT_EQ(menu->content_width, 660);
        EXPECT_FLOAT_EQ(menu->start_match_btn->size().y, sizes.start_height);
        EXPECT_FLOAT_EQ(menu->league_dropdown_home->size().y, sizes.control_height);
        // The page fills the screen: the start button sits its gaps above the bottom margin.
        const Rect start = menu->start_match_btn->global_rect();
        EXPECT_FLOAT_EQ(start.y + start.h, screen.height - sizes.margin_bottom - sizes.start_gap_below - 10);
        // The lists' box takes the height left, never less than its minimum.
        EXPECT_GT(menu->main_scroll->size().y, sizes.scroll_min_height);
        const Rect bar = menu->nav_bar_panel->global_rect();
        EXPECT_FLOAT_EQ(bar.y + bar.h, screen.height);
    }
}

class SignInPrompt : public ::testing::Test {
protected:
    MenuWorld world;

    bool prompt_shown() const { return world.menu()->find_child("SignInPrompt") != nullptr; }
    void come_back_from_match(const std::string& login, int64_t matches, const std::string& lang = "TR") {
        world.g->login_method = login;
        world.g->matches_played_since_prompt = matches;
        world.g->current_lang = lang;
        world.g->save_progression();
        world.g->came_from_completed_match = true;
        world.open_menu();
    }
    Button* prompt_button(const std::string& text) const {
        Node* prompt = world.menu()->find_child("SignInPrompt");
        return prompt ? prompt->get_node_as<Button>("Centre/Panel/Column/Buttons/" + text) : nullptr;
    }
};

TEST_F(SignInPrompt, AGuestSeesItAfterThreeMatchesOnlyOnce) {
    come_back_from_match("guest", 3);
    EXPECT_TRUE(prompt_shown());
    EXPECT_FALSE(world.g->came_from_completed_match);
    world.open_menu();  // a second visit without a new match
    EXPECT_FALSE(prompt_shown());

    for (const auto& [login, matches] : {std::pair<const char*, int64_t>{"guest", 2}, {"google", 5}, {"", 3}}) {
        SCOPED_TRACE(login);
        come_back_from_match(login, matches);
        EXPECT_FALSE(prompt_shown());
        EXPECT_FALSE(world.g->came_from_completed_match);
    }
}

TEST_F(SignInPrompt, LaterResetsTheCountAndSavesIt) {
    come_back_from_match("guest", 4, "ITA");
    // Italian has no texts of its own here: the Turkish ones show.
    ASSERT_NE(prompt_button("DAHA SONRA"), nullptr);
    ASSERT_NE(prompt_button("BAĞLAN"), nullptr);
    world.tap(prompt_button("DAHA SONRA"));
    world.frames();
    EXPECT_FALSE(prompt_shown());
    EXPECT_EQ(world.g->matches_played_since_prompt, 0);
    EXPECT_EQ(world.saved_profile()["matches_played_since_prompt"].as_int(-1), 0);
    EXPECT_EQ(world.engine->current_screen_path(), MainMenu::SCREEN_PATH);
}

TEST_F(SignInPrompt, ConnectSavesTheGuestAndGoesToTheTitleScreen) {
    world.engine->register_screen("title", [] { return std::make_unique<Node>("Title"); });
    come_back_from_match("guest", 3, "ENG");
    world.tap(prompt_button("CONNECT"));
    world.frames();
    EXPECT_EQ(world.engine->current_screen_path(), "title");
    EXPECT_EQ(world.g->login_method, "google");  // in memory only
    EXPECT_EQ(world.saved_profile()["login_method"].as_string(), "guest");
    EXPECT_EQ(world.saved_profile()["matches_played_since_prompt"].as_int(-1), 0);
}

// Each visit listens once to each event, and a menu that has gone hears nothing more.
TEST(MenuStartUp, AdvertisingListenersBelongToTheMenuOnScreen) {
    FakeAdvertisingFactory ads;
    MenuWorld world;
    ASSERT_EQ(ads.made.size(), 1u);
    FakeAdvertising& service = *ads.made[0];
    const size_t global_listeners = service.initialized.size();  // the shared state's own
    world.open_menu();
    world.open_menu();
    EXPECT_EQ(service.reward_earned.size(), 1u);
    EXPECT_EQ(service.rewarded_loaded.size(), 1u);
    EXPECT_EQ(service.rewarded_dismissed.size(), 1u);
    EXPECT_EQ(service.rewarded_failed_to_show.size(), 1u);
    EXPECT_EQ(service.rewarded_failed_to_load.size(), 1u);
    EXPECT_EQ(service.initialized.size(), global_listeners + 1);

    world.engine->register_screen("other", [] { return std::make_unique<Node>("Other"); });
    world.engine->change_screen("other");
    world.frames();
    EXPECT_EQ(service.reward_earned.size(), 0u);
    EXPECT_EQ(service.initialized.size(), global_listeners);
    service.earn_reward();  // nothing left to reach
    service.finish_loading();
}

}  // namespace
}  // namespace zf::test
