// Every page and overlay of the menu fits the screen's width in every language, in a short
// and a tall window: nothing shown sticks out past the page it stands on, the three tab pages
// each sit exactly on their slot of the row, and the shop's cards keep their size whatever
// their names. Only the content of a sideways-scrolling area (the shop's carousels) may be
// wider than the screen.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "menu/menu_world.h"
#include "state/content/languages.h"
#include "support/match_records.h"

namespace zf::test {
namespace {

constexpr float SCREEN_WIDTH = 720;
constexpr float SLACK = 0.5f;  // layout rounding
constexpr float SHOP_CARD_WIDTH = 168;

bool scrolls_sideways(const Node& node) {
    const auto* scroll = dynamic_cast<const ScrollArea*>(&node);
    return scroll && scroll->h_mode() != ScrollMode::Disabled;
}

// Every shown control under node whose box leaves [left, left + 720], as "path: x..right".
void collect_overflow(const Node& node, float left, const std::string& path, std::vector<std::string>& out) {
    for (Node* child : node.children()) {
        const auto* item = dynamic_cast<const CanvasItem*>(child);
        if (item && !item->visible()) continue;
        const std::string here = path + "/" + child->name();
        if (const auto* control = dynamic_cast<const Control*>(child)) {
            const Rect r = control->global_rect();
            if (r.x < left - SLACK || r.x + r.w > left + SCREEN_WIDTH + SLACK) {
                std::ostringstream line;
                line << here << ": " << r.x - left << ".." << r.x + r.w - left;
                out.push_back(line.str());
            }
        }
        if (!scrolls_sideways(*child)) collect_overflow(*child, left, here, out);
    }
}

using Case = std::tuple<float, std::string_view>;

class LayoutFit : public ::testing::TestWithParam<Case> {
protected:
    MenuWorld world{std::get<0>(GetParam())};
    MainMenu* menu = nullptr;

    // The menu opens in the language with a favourite, a few results and every tab built.
    void SetUp() override {
        Global& g = *world.g;
        g.current_lang = std::string(std::get<1>(GetParam()));
        g.favorite_team = "GALATA FK";
        g.match_history = {match_record("GALATA FK", "FENER FK", 3, 1, 2, 1), match_record("KARTAL SK", "GALATA FK", 2, 0),
                           match_record("GALATA FK", "BORDO FK", 1, 1)};
        g.save_progression();
        g.save_stats();
        menu = world.open_menu();
        ASSERT_NE(menu, nullptr);
        for (int tab : {0, 2, 1}) {
            menu->_switch_tab(tab, true);
            world.seconds(0.3);
        }
    }

    // What sticks out: the pages against their slots, everything else against the screen.
    std::vector<std::string> overflow() const {
        std::vector<std::string> found;
        for (Node* child : menu->children()) {
            if (child == menu->tab_container.get()) continue;
            const auto* item = dynamic_cast<const CanvasItem*>(child);
            if (item && !item->visible()) continue;
            if (const auto* control = dynamic_cast<const Control*>(child)) {
                const Rect r = control->global_rect();
                if (r.x < -SLACK || r.x + r.w > SCREEN_WIDTH + SLACK) found.push_back(child->name() + " itself");
            }
            collect_overflow(*child, 0, child->name(), found);
        }
        for (int idx = 0; idx < menu->tabs_hbox->child_count(); ++idx) {
            const Node& page = *menu->tabs_hbox->child(idx);
            collect_overflow(page, float(idx - menu->current_tab) * SCREEN_WIDTH, page.name(), found);
        }
        return found;
    }

    // Opens one overlay, checks the screen, and takes away what it added to the menu.
    void expect_fits_with(const std::string& what, const std::function<void()>& open) {
        SCOPED_TRACE(what);
        const std::vector<Node*> shown = menu->children();
        const std::set<const Node*> before(shown.begin(), shown.end());
        open();
        world.seconds(0.5);
        for (const std::string& line : overflow()) ADD_FAILURE() << line;
        for (Node* child : menu->children())
            if (!before.contains(child)) child->queue_free();
        world.frames(2);
    }
};

TEST_P(LayoutFit, NothingIsWiderThanTheScreen) {
    ASSERT_EQ(menu->tabs_hbox->child_count(), 3);
    for (int idx = 0; idx < 3; ++idx) {
        SCOPED_TRACE(idx);
        const auto* page = dynamic_cast<const Control*>(menu->tabs_hbox->child(idx));
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->name().ends_with("_Placeholder"));
        EXPECT_FLOAT_EQ(page->global_rect().x, float(idx - 1) * SCREEN_WIDTH);
        EXPECT_FLOAT_EQ(page->global_rect().w, SCREEN_WIDTH);
    }
    for (const std::string& line : overflow()) ADD_FAILURE() << line;

    for (const ScrollArea* shelf : {menu->shop_balls_scroll.get(), menu->shop_hats_scroll.get()}) {
        ASSERT_NE(shelf, nullptr);
        const Node* cards = shelf->find_child("Cards");
        ASSERT_NE(cards, nullptr) << shelf->name();
        for (Node* card : cards->children()) {
            SCOPED_TRACE(card->name());
            EXPECT_FLOAT_EQ(dynamic_cast<const Control*>(card)->global_rect().w, SHOP_CARD_WIDTH);
        }
    }
}

TEST_P(LayoutFit, EveryOverlayFitsTheScreen) {
    expect_fits_with("burger menu", [&] { menu->_toggle_burger_menu(); });
    expect_fits_with("language list", [&] { menu->lang_btn->pressed.emit(); });
    expect_fits_with("settings", [&] { menu->_open_settings(); });
    expect_fits_with("squad editor", [&] { menu->_open_player_list(); });
    expect_fits_with("daily quests", [&] { menu->_open_daily_quests(); });
    expect_fits_with("lucky wheel", [&] { menu->_open_lucky_wheel(); });
    expect_fits_with("leaderboard", [&] { menu->_open_leaderboard(); });
    expect_fits_with("prize dialog", [&] {
        menu->_show_prize_dialog(menu->LANG("LUCKY_WHEEL_TITLE"), "+50 " + menu->LANG("CURRENCY"),
                                 menu->LANG("EARNED_REWARD"));
    });
    expect_fits_with("favourite confirmation", [&] { menu->show_fav_change_confirmation("FENER FK"); });
    expect_fits_with("sign-in prompt", [&] { menu->show_google_play_prompt(); });
    expect_fits_with("exit confirmation", [&] { menu->_show_exit_confirmation(); });
    expect_fits_with("toast", [&] { menu->_show_toast(menu->LANG("AD_PREPARING")); });
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return std::string(std::get<1>(info.param)) + "_" + std::to_string(int(std::get<0>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageShortAndTall, LayoutFit,
                         ::testing::Combine(::testing::Values(1280.0f, 1560.0f),
                                            ::testing::ValuesIn(LANGUAGE_CODES.begin(), LANGUAGE_CODES.end())),
                         case_name);

}  // namespace
}  // namespace zf::test
