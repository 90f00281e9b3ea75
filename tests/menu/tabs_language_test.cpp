// Tabs, the language change and the theme refresh of the main menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu_world.h"
#include "state/content/themes.h"

namespace zf::test {
namespace {

// Opens the main menu in a test world, works it through taps on the tab bar and the language list,
// and compares the row's position, the button states, the texts and the theme colours with fixed
// values. The row of pages moves by 720 per tab, so tabs 0, 1 and 2 rest at x 0, -720 and -1440.
// Opening the menu reads the saved progression, which is why the theme cases save first and open
// second.
float row_x(const MainMenu& menu) { return menu.tabs_hbox->position().x; }

class MenuTabs : public ::testing::Test {
protected:
    MenuWorld world;
    // Declared after world, because members are initialised in order and this one calls into it. A
    // test that opens the menu again stores the new pointer here.
    MainMenu* menu = world.open_menu();

    void press_tab(int idx) { world.tap(menu->nav_bar_btns[size_t(idx)].btn.get()); }
};

TEST_F(MenuTabs, TheRowSlidesToTheTabAndTheButtonsShowWhichOne) {
    press_tab(2);
    EXPECT_EQ(menu->current_tab, 2);
    EXPECT_GT(row_x(*menu), -1440);  // still sliding
    world.seconds(0.3);
    EXPECT_FLOAT_EQ(row_x(*menu), -1440);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(menu->nav_bar_btns[size_t(i)].btn->opacity(), i == 2 ? 1.0f : 0.45f);
        EXPECT_EQ(menu->nav_bar_btns[size_t(i)].indicator->visible(), i == 2);
    }
    // Two switches in quick succession end on the second target.
    press_tab(0);
    // Three frames are 0.05 s, so the slide to tab 0 is still under way when tab 1 is pressed; a
    // leftover first slide would pull the row away from -720.
    world.frames(3);
    press_tab(1);
    world.seconds(0.3);
    EXPECT_EQ(menu->current_tab, 1);
    EXPECT_FLOAT_EQ(row_x(*menu), -720);
}

TEST_F(MenuTabs, UnbuiltPagesKeepTheirPulsingSkeleton) {
    press_tab(2);  // builds the shop page alone
    world.seconds(0.3);
    EXPECT_NE(menu->tabs_hbox->child(2)->name(), "Shop_Placeholder");
    Control* stats = dynamic_cast<Control*>(menu->tabs_hbox->child(0));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->name(), "Stats_Placeholder");
    // It pulses between 0.4 and 0.95, 0.7 s each way, for as long as it is there.
    float lowest = 1, highest = 0;
    // One pulse down and up takes 1.4 s, or 84 frames at 60 a second, so three pulses reach both
    // extremes whatever phase the loop starts in.
    for (int frame = 0; frame < 3 * 84; ++frame) {
        world.frames();
        lowest = std::min(lowest, stats->opacity());
        highest = std::max(highest, stats->opacity());
    }
    EXPECT_NEAR(lowest, 0.4f, 0.01f);
    EXPECT_NEAR(highest, 0.95f, 0.01f);
    EXPECT_EQ(menu->tabs_hbox->child(0), stats);
}

TEST_F(MenuTabs, ALanguageChangeRetextsEveryRegisteredControlAndIsSaved) {
    world.tap(menu->lang_btn.get());
    ASSERT_TRUE(menu->lang_popup->is_open());
    // item_rect is in the popup's own coordinates, so the row is mapped to the screen before its
    // centre is tapped.
    world.tap(menu->lang_popup->global_transform().apply(menu->lang_popup->item_rect(4)).center());
    EXPECT_EQ(world.g->current_lang, "ITA");
    EXPECT_EQ(menu->lang_btn->text(), " ITA");
    ASSERT_FALSE(menu->ui_labels.empty());
    for (const LabelEntry& entry : menu->ui_labels) {
        // Other kinds are left out here; the search placeholder and a league filter are checked
        // one by one below.
        if (entry.type != LabelKind::label && entry.type != LabelKind::button) continue;
        SCOPED_TRACE(entry.key);
        const std::string expected = menu->LANG(entry.key);
        if (auto* label = dynamic_cast<Label*>(entry.node.get())) {
            EXPECT_EQ(label->text(), expected);
        }
        if (auto* button = dynamic_cast<Button*>(entry.node.get())) {
            EXPECT_EQ(button->text(), expected);
        }
    }
    EXPECT_EQ(menu->search_bar_home->placeholder(), menu->LANG("SEARCH"));
    EXPECT_EQ(menu->league_dropdown_away->text(), menu->LANG("LEAGUE_TURKEY"));
    EXPECT_EQ(menu->start_match_btn->get_node_as<Label>("ButtonLabel")->text(), "INIZIA PARTITA");
    // The choice outlives the visit: the menu reloads the progression file when it opens.
    EXPECT_EQ(world.saved_profile()["current_lang"].as_string(), "ITA");
    menu = world.open_menu();
    EXPECT_EQ(menu->lang_btn->text(), " ITA");

    // Changed while another tab is shown, that tab stays in view.
    press_tab(0);
    world.seconds(0.3);
    menu->_change_language("ENG");
    world.frames();
    EXPECT_EQ(menu->current_tab, 0);
    // A row put back at the middle page would read -720 here.
    EXPECT_FLOAT_EQ(row_x(*menu), 0);
    EXPECT_EQ(menu->start_match_btn->get_node_as<Label>("ButtonLabel")->text(), "START MATCH");
}

// The start button's text is dark on light faces, by the weights 0.299, 0.587 and 0.114.
TEST(MenuTheme, StartButtonTextIsDarkOnLightFacesAndAnUnknownThemeReadsTurkuaz) {
    const struct {
        const char* theme;
        bool dark_text;
    } cases[] = {{"Pembe", true}, {"Turkuaz", true}, {"Yeşil", true}, {"Mavi", true}, {"Mor", true}, {"Siyah", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        MenuWorld world;
        world.g->current_theme = c.theme;
        // Without this save the menu would reload the old theme from the file, and the colour set
        // in memory would never reach the button.
        world.g->save_progression();
        MainMenu* menu = world.open_menu();
        const Color text = menu->start_match_btn->get_node_as<Label>("ButtonLabel")->theme_color("font_color");
        EXPECT_EQ(text, c.dark_text ? Color::rgba8(15, 25, 35) : Color(1, 1, 1, 1));
    }
    MenuWorld world;
    world.g->current_theme = "Turquoise";
    world.g->save_progression();
    MainMenu* menu = world.open_menu();
    // Both sides point into the same theme table, so comparing pointers is enough.
    EXPECT_EQ(menu->active_theme, find_theme("Turkuaz"));
    EXPECT_EQ(menu->bg_grad.top, find_theme("Turkuaz")->bg_top);
}

}  // namespace
}  // namespace zf::test
