// The main menu in a window resized while it is open (a desktop window maximised, a phone
// turned): the team page takes the sizes of the new layout's shape and keeps what the player
// chose. The window is the real SDL window, resized through SDL and the events it sends.
// The pictures go to <build>/menu_shots/ for a person to open.
#include <gtest/gtest.h>
#include <SDL.h>

#include <string>

#include "match/match_screen.h"
#include "menu/league_filter.h"
#include "menu/page_sizes.h"
#include "menu_world.h"
#include "support/headless_pictures.h"

namespace zf::test {
namespace {

constexpr Vec2 TALL_LAYOUT{720, 1440};  // of the desktop's default 450 x 900 window
constexpr Vec2 WIDE_LAYOUT{720, 1280};  // of a maximised 1920 x 1080 one

// What the player chose on the team page, as the page shows it.
struct Choices {
    std::string home_team, away_team, home_search, away_search;
    int home_league = -1, away_league = -1;
    std::vector<std::string> home_list, away_list;

    static Choices of(const MainMenu& menu) {
        return {header_text(*menu.home_lbl),           header_text(*menu.away_lbl),
                menu.search_bar_home->text(),          menu.search_bar_away->text(),
                menu.league_dropdown_home->selected(), menu.league_dropdown_away->selected(),
                list_texts(*menu.home_list),           list_texts(*menu.away_list)};
    }
    bool operator==(const Choices&) const = default;
};

class ResizedWindow : public ::testing::Test {
protected:
    MenuWorld world{TALL_LAYOUT.y};
    HeadlessPictures pictures;

    void SetUp() override {
        if (!pictures.open(*world.engine, world.frame_list, 450, 900, "menu_shots"))
            GTEST_SKIP() << "no headless renderer here";
        world.engine->register_screen("match", [] { return make_match_screen(); });
        world.engine->poll_platform = [this] { pictures.backend().poll_events(*world.engine); };
        // As the game does: the layout follows the window every frame.
        world.engine->frame_services.push_back([this] { gui_set_viewport_size(pictures.backend().layout_size()); });
        world.open_menu();
        world.engine->step_until([&] { return !world.g->loading_card().is_transitioning(); }, 120);
    }

    MainMenu& menu() const { return *world.menu(); }
    Vec2 layout_size() { return pictures.backend().layout_size(); }
    void resize(int width, int height) {
        SDL_SetWindowSize(pictures.backend().window(), width, height);
        world.frames(3);
    }
    void take(const std::string& name) { pictures.take(name); }
    Vec2 window_point(Vec2 layout) const { return pictures.window_point(layout); }
    void click_window(Vec2 at) {
        HeadlessPictures::click_window(at);
        world.frames();
    }
    // A few choices of the player's: another league and a search on the away side, a team
    // picked from each list.
    void choose() {
        world.tap(menu().league_dropdown_away.get());
        PopupList& rows = *menu().league_dropdown_away->popup();
        world.tap(rows.global_transform().apply(rows.item_rect(3)).center());
        world.tap(menu().search_bar_home.get());
        world.type("a");
        world.tap(dynamic_cast<Control*>(menu().home_list->child(1)));
        world.tap(dynamic_cast<Control*>(menu().away_list->child(0)));
        world.frames(2);
    }
    // The start button lies wholly on the layout, above the navigation bar, at the page's sizes.
    void expect_start_button_fits(Vec2 layout, const TeamPageSizes& sizes) {
        const Rect start = menu().start_match_btn->global_rect();
        EXPECT_FLOAT_EQ(start.h, sizes.start_height);
        EXPECT_GE(start.x, 0);
        EXPECT_LE(start.end().x, layout.x);
        EXPECT_LE(start.end().y, menu().nav_bar_panel->global_rect().y);
        EXPECT_FLOAT_EQ(start.end().y, layout.y - sizes.margin_bottom - sizes.start_gap_below - 10);
        EXPECT_GT(menu().main_scroll->size().y, sizes.scroll_min_height);
    }
};

TEST_F(ResizedWindow, MaximisedTheTeamPageFitsAndItsStartButtonStartsTheMatch) {
    ASSERT_EQ(layout_size(), TALL_LAYOUT);
    EXPECT_FALSE(menu().is_tablet);
    choose();
    const Choices chosen = Choices::of(menu());
    ASSERT_FALSE(chosen.home_search.empty());
    ASSERT_NE(chosen.away_league, DEFAULT_LEAGUE_ROW);
    take("resize_before_450x900");

    resize(1920, 1080);
    ASSERT_EQ(layout_size(), WIDE_LAYOUT);
    EXPECT_TRUE(menu().is_tablet);
    EXPECT_EQ(menu().content_width, 660);
    expect_start_button_fits(WIDE_LAYOUT, WIDE_PAGE);
    EXPECT_EQ(Choices::of(menu()), chosen);
    EXPECT_EQ(menu().tabs_hbox->position().x, -WIDE_LAYOUT.x);
    take("resize_after_1920x1080");

    click_window(window_point(menu().start_match_btn->global_rect().center()));
    ASSERT_TRUE(world.engine->step_until([&] { return world.engine->current_screen_path() == "match"; }, 120));
    EXPECT_EQ(world.g->home_team_name, chosen.home_team);
    EXPECT_EQ(world.g->away_team_name, chosen.away_team);
}

// Back to the tall window, with the shop in view: the team page takes its tall sizes again,
// and the shop page is built again for the layout and stays in view.
TEST_F(ResizedWindow, BackToTheTallWindowThePageTakesItsTallSizesAgain) {
    choose();
    const Choices chosen = Choices::of(menu());
    resize(1920, 1080);
    world.tap(menu().nav_bar_btns[2].btn.get());
    world.seconds(1);
    const Handle<Node> wide_shop(menu().tabs_hbox->child(2));

    resize(450, 900);
    ASSERT_EQ(layout_size(), TALL_LAYOUT);
    EXPECT_FALSE(menu().is_tablet);
    EXPECT_FALSE(wide_shop) << "the shop page was kept from the wide layout";
    EXPECT_EQ(menu().current_tab, 2);
    EXPECT_EQ(menu().tabs_hbox->position().x, -2 * TALL_LAYOUT.x);
    take("resize_shop_back_450x900");
    world.tap(menu().nav_bar_btns[1].btn.get());
    world.seconds(1);
    expect_start_button_fits(TALL_LAYOUT, TALL_PAGE);
    EXPECT_EQ(Choices::of(menu()), chosen);
    take("resize_back_450x900");

    // Overlays open across a resize stay open and cover the new layout.
    menu()._open_settings();
    world.seconds(1);
    resize(1920, 1080);
    ASSERT_TRUE(menu().settings_overlay->is_visible_in_tree());
    EXPECT_EQ(menu().settings_overlay->global_rect().size(), WIDE_LAYOUT);
    take("resize_settings_open_to_1920x1080");
    menu()._close_settings();
    menu()._open_lucky_wheel();
    world.seconds(1);
    resize(450, 900);
    const auto* wheel = dynamic_cast<const Control*>(menu().find_child("LuckyWheel"));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->global_rect().size(), TALL_LAYOUT);
    take("resize_wheel_open_to_450x900");
}

}  // namespace
}  // namespace zf::test
