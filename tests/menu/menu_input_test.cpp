// The main menu's own input: arrow keys and swipes switch the tab (not while the settings
// are shown), vertical drags scroll the statistics and shop pages, and the back request
// closes an open list, else the settings, else the squad editor, else asks whether to leave.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "menu/squad_editor.h"
#include "menu_world.h"

namespace zf::test {
namespace {

class MenuInputTest : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = world.open_menu();

    void key(Key k, bool repeat = false) {
        world.engine->push_event(InputEvent::key_down(k, repeat));
        world.frames();
    }
    void back() {
        world.engine->push_event(InputEvent::back());
        world.frames();
    }
    int exit_confirmations() const {
        int count = 0;
        for (Node* child : menu->children()) count += child->name() == "ExitConfirmation";
        return count;
    }
    // A tall scrolling page standing in for a tab page that is not built here.
    ScrollArea* page_fixture(const std::string& name, Rect at) {
        auto* scroll = menu->make_child<ScrollArea>(name);
        scroll->set_position(at.pos());
        scroll->set_size(at.size());
        auto* content = scroll->make_child<Control>("Content");
        content->set_custom_minimum_size({at.w, 4000});
        scroll->set_mouse_filter(MouseFilter::Ignore);
        world.frames();
        scroll->set_v_scroll(1000);
        return scroll;
    }
};

TEST_F(MenuInputTest, ArrowKeysSwitchTabsButNotWhileTheSettingsAreShown) {
    key(Key::Right);
    EXPECT_EQ(menu->current_tab, 2);
    key(Key::Right, true);  // a held key's repeats count, but there is no tab past the shop
    EXPECT_EQ(menu->current_tab, 2);
    key(Key::Left);
    key(Key::Left, true);
    EXPECT_EQ(menu->current_tab, 0);
    key(Key::Left);
    EXPECT_EQ(menu->current_tab, 0);

    menu->_open_settings();
    world.frames();
    key(Key::Right);
    EXPECT_EQ(menu->current_tab, 0);
    menu->_close_settings();
    key(Key::Right);
    EXPECT_EQ(menu->current_tab, 1);
}

TEST_F(MenuInputTest, ASwipeSwitchesOneTabEvenUnderTheSquadEditor) {
    world.swipe({600, 900}, {300, 900});  // far past the threshold, one tab only
    EXPECT_EQ(menu->current_tab, 2);
    // On the shop a swipe that begins on a carousel is the carousel's; this row lies below both.
    ASSERT_FALSE(menu->_is_pos_in_shop_carousels({300, 1000}));
    world.swipe({300, 1000}, {600, 1000});
    EXPECT_EQ(menu->current_tab, 1);
    world.swipe({300, 900}, {360, 900});  // 60 px: not enough
    EXPECT_EQ(menu->current_tab, 1);
    world.swipe({300, 900}, {300, 600});  // vertical
    EXPECT_EQ(menu->current_tab, 1);

    menu->_open_player_list();
    world.frames();
    world.swipe({600, 900}, {300, 900});
    EXPECT_EQ(menu->current_tab, 2);
    EXPECT_TRUE(menu->player_list_overlay->visible());
}

TEST_F(MenuInputTest, VerticalDragsScrollTheStatisticsAndShopPages) {
    // The pages are built first; the fixtures then stand in for their scroll boxes.
    menu->_switch_tab(0, true);
    ScrollArea* stats = page_fixture("StatsFixture", {0, 100, 720, 800});
    menu->stats_scroll = stats;
    world.swipe({360, 700}, {360, 500}, 4);  // the finger moves up: the content follows it
    EXPECT_EQ(stats->v_scroll(), 1200);

    menu->_switch_tab(2, true);
    ScrollArea* shop = page_fixture("ShopFixture", {0, 100, 720, 800});
    ScrollArea* carousel = page_fixture("SkinCarousel", {0, 300, 720, 150});
    menu->shop_scroll_node = shop;
    menu->shop_balls_scroll = carousel;
    menu->shop_hats_scroll = nullptr;
    world.swipe({360, 700}, {360, 800}, 4);
    EXPECT_EQ(shop->v_scroll(), 900);
    // A press that begins on the carousel is the carousel's: it neither scrolls the page nor
    // switches the tab, while the same swipe just above the carousel switches.
    world.swipe({360, 350}, {360, 450}, 4);
    EXPECT_EQ(shop->v_scroll(), 900);
    world.swipe({600, 350}, {300, 350});
    EXPECT_EQ(menu->current_tab, 2);
    world.swipe({600, 295}, {680, 295});
    EXPECT_EQ(menu->current_tab, 1);
}

TEST_F(MenuInputTest, BackClosesTheSquadEditorThenAsksWhetherToLeave) {
    menu->_open_player_list();
    world.frames();
    auto& editor = *dynamic_cast<SquadEditor*>(menu->player_list_overlay.get());
    editor.player_rows[0].name_edit->set_text("unsaved");
    editor.open_team_picker();
    world.frames();
    back();
    EXPECT_FALSE(menu->player_list_overlay->visible());
    EXPECT_EQ(exit_confirmations(), 0);
    EXPECT_FALSE(world.g->custom_player_names.contains("GALATA FK"));
    menu->_open_player_list();
    world.frames();
    EXPECT_EQ(dynamic_cast<SquadEditor*>(menu->player_list_overlay.get())->row_texts().front().name, "");
    back();
    back();
    EXPECT_EQ(exit_confirmations(), 1);
    back();  // a second one opens on top of the first
    EXPECT_EQ(exit_confirmations(), 2);
}

TEST_F(MenuInputTest, BackClosesAnOpenListFirstAndOnlyThat) {
    struct OpenList {
        const char* name;
        std::function<void()> open;
        std::function<bool()> is_open;
    };
    const OpenList lists[] = {
        {"home league filter", [&] { world.tap(menu->league_dropdown_home.get()); },
         [&] { return menu->league_dropdown_home->popup()->is_open(); }},
        {"away league filter", [&] { world.tap(menu->league_dropdown_away.get()); },
         [&] { return menu->league_dropdown_away->popup()->is_open(); }},
        {"language list", [&] { world.tap(menu->lang_btn.get()); }, [&] { return menu->lang_popup->is_open(); }},
        {"burger menu", [&] { world.tap(menu->burger_btn.get()); }, [&] { return menu->burger_menu_overlay.alive(); }},
    };
    for (const OpenList& list : lists) {
        SCOPED_TRACE(list.name);
        list.open();
        ASSERT_TRUE(list.is_open());
        back();
        EXPECT_FALSE(list.is_open());
        EXPECT_EQ(exit_confirmations(), 0);
    }
    // With the home filter's list open, back twice: the list goes, then the question comes,
    // and a tap where a row of the list lay no longer chooses a league behind it.
    world.tap(menu->league_dropdown_home.get());
    PopupList* filter_list = menu->league_dropdown_home->popup();
    const Vec2 england_row = filter_list->global_rect().pos() + filter_list->item_rect(3).center();
    back();
    back();
    EXPECT_EQ(exit_confirmations(), 1);
    world.tap(england_row);
    EXPECT_EQ(menu->league_dropdown_home->selected(), 1);
    EXPECT_EQ(world.g->last_selected_league_home, 1);
}

}  // namespace
}  // namespace zf::test
