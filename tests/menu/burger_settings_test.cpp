// The burger menu and the settings overlay as a player uses them: the list opens its entries
// and closes on a press outside it; the settings preview the theme and the music, SAVE stores
// every setting at once, and CLOSE or the back request put back the saved theme and levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_volume.h"
#include "menu_world.h"

namespace zf::test {
namespace {

class BurgerSettingsTest : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = world.open_menu();

    Control* settings(const std::string& path) const {
        return menu->settings_overlay ? menu->settings_overlay->get_node_as<Control>("Centre/Panel/Column/" + path)
                                      : nullptr;
    }
    Control* content(const std::string& path) const { return settings("Scroll/Content/" + path); }
    // Brings a control of the scrolling settings into view and taps it.
    void tap_setting(const std::string& path) {
        Control* control = content(path);
        ASSERT_NE(control, nullptr) << path;
        settings("Scroll")->get_node_as<ScrollArea>(".")->ensure_visible(*control);
        world.frames();
        world.tap(control);
    }
    // Taps a slider at a share of its length (0 its left end, 1 its right end).
    void tap_slider(const std::string& path, float share) {
        auto* slider = content(path);
        ASSERT_NE(slider, nullptr) << path;
        settings("Scroll")->get_node_as<ScrollArea>(".")->ensure_visible(*slider);
        world.frames();
        const Rect r = slider->global_rect();
        world.tap(Vec2{r.x + r.w * share, r.y + r.h / 2});
    }
    void back() {
        world.engine->push_event(InputEvent::back());
        world.frames();
    }
    ScrollArea* settings_scroll() const { return settings("Scroll")->get_node_as<ScrollArea>("."); }
    int exit_confirmations() const {
        int count = 0;
        for (Node* child : menu->children()) count += child->name() == "ExitConfirmation";
        return count;
    }
    float menu_music_db() const { return world.g->bg_music_player->volume_db(); }
};

TEST_F(BurgerSettingsTest, TheBurgerListOpensUnderItsButtonAndClosesOnAPressOutside) {
    world.tap(menu->burger_btn.get());
    ASSERT_TRUE(menu->burger_menu_overlay.alive());
    auto* panel = menu->burger_menu_overlay->get_node_as<Control>("Panel");
    const Rect box = panel->global_rect();
    EXPECT_GE(box.x, 16);
    EXPECT_LE(box.x + box.w, 720 - 16);
    EXPECT_NEAR(box.y, menu->burger_btn->global_rect().end().y + 10, 1);
    std::vector<std::string> entries;
    for (Node* entry : panel->get_node("Entries")->children()) entries.push_back(entry->name());
    EXPECT_EQ(entries, (std::vector<std::string>{"SETTINGS", "PLAYER_LIST_BTN", "DAILY_QUESTS_BTN", "LUCKY_WHEEL_BTN",
                                                 "LEADERBOARD_BTN"}));

    // Between two entries, on the panel itself: nothing happens.
    const Rect first = panel->get_node_as<Control>("Entries/SETTINGS")->global_rect();
    world.tap(Vec2{first.center().x, first.end().y + 4});
    EXPECT_TRUE(menu->burger_menu_overlay.alive());
    // Outside the panel: closed, nothing opened.
    world.tap(Vec2{40, 1000});
    EXPECT_FALSE(menu->burger_menu_overlay.alive());
    EXPECT_FALSE(menu->settings_overlay->visible());
    EXPECT_FALSE(menu->player_list_overlay.alive());
    // The burger button itself toggles it.
    world.tap(menu->burger_btn.get());
    world.tap(menu->burger_btn.get());
    EXPECT_FALSE(menu->burger_menu_overlay.alive());
}

TEST_F(BurgerSettingsTest, AnEntryClosesTheListThenOpensItsOverlay) {
    world.tap(menu->burger_btn.get());
    world.tap(menu->burger_menu_overlay->get_node_as<Control>("Panel/Entries/SETTINGS"));
    EXPECT_FALSE(menu->burger_menu_overlay.alive());
    EXPECT_TRUE(menu->settings_overlay->visible());
    world.tap(settings("Footer/CloseButton"));

    world.tap(menu->burger_btn.get());
    world.tap(menu->burger_menu_overlay->get_node_as<Control>("Panel/Entries/PLAYER_LIST_BTN"));
    EXPECT_FALSE(menu->burger_menu_overlay.alive());
    ASSERT_TRUE(menu->player_list_overlay.alive());
    EXPECT_TRUE(menu->player_list_overlay->visible());
}

TEST_F(BurgerSettingsTest, SwatchesPreviewTheThemeAndKeepTheUnsavedChoices) {
    const std::string file_before = world.saved_profile().to_text();
    menu->_open_settings();
    world.frames();
    tap_setting("GameSection/GameSettings/SHAKEToggle/SHAKEButton");
    tap_slider("AudioSection/Volumes/MASTERSlider", 0.0f);
    EXPECT_EQ(menu_music_db(), SILENCE_DB);  // heard at once

    tap_setting("ThemeSection/Swatches/Swatch_Pembe");
    EXPECT_EQ(world.g->current_theme, "Pembe");
    EXPECT_EQ(menu->active_theme->name, "Pembe");
    // The overlay is built again in the new colours, the unsaved choices still on it.
    EXPECT_EQ(content("GameSection/GameSettings/SHAKEToggle/SHAKEButton")->get_node_as<Button>(".")->text(),
              menu->LANG("OFF"));
    EXPECT_EQ(content("AudioSection/Volumes/MASTERSlider")->get_node_as<HSlider>(".")->value(), 0.0);
    EXPECT_EQ(settings("Scroll")->get_node_as<ScrollArea>(".")->v_scroll(), 0);
    tap_setting("ThemeSection/Swatches/Swatch_Mor");
    EXPECT_EQ(menu->active_theme->name, "Mor");
    EXPECT_EQ(world.saved_profile().to_text(), file_before);  // nothing stored before SAVE
}

TEST_F(BurgerSettingsTest, CloseAndTheBackRequestPutBackTheSavedThemeAndMusicLevels) {
    const float saved_level = menu_music_db();
    for (const bool by_back : {false, true}) {
        SCOPED_TRACE(by_back ? "back request" : "CLOSE");
        menu->_open_settings();
        world.frames();
        tap_setting("ThemeSection/Swatches/Swatch_Siyah");
        tap_slider("AudioSection/Volumes/MASTERSlider", 0.0f);
        tap_setting("GameSection/GameSettings/VIBRATIONToggle/VIBRATIONButton");
        ASSERT_EQ(menu_music_db(), SILENCE_DB);
        if (by_back) {
            back();
        } else {
            world.tap(settings("Footer/CloseButton"));
        }
        EXPECT_FALSE(menu->settings_overlay->visible());
        EXPECT_EQ(world.g->current_theme, "Mavi");
        EXPECT_EQ(menu->active_theme->name, "Mavi");
        EXPECT_FLOAT_EQ(menu_music_db(), saved_level);
        EXPECT_EQ(world.g->master_vol, 1.0);
        EXPECT_TRUE(world.g->vibration_enabled);
        EXPECT_EQ(world.saved_profile()["current_theme"], "Mavi");
    }
    // Opened again, the overlay shows the shared values, not the dropped ones.
    menu->_open_settings();
    world.frames();
    EXPECT_EQ(content("GameSection/GameSettings/VIBRATIONToggle/VIBRATIONButton")->get_node_as<Button>(".")->text(),
              menu->LANG("ON"));
    // With the settings closed, the back request asks whether to leave.
    back();
    EXPECT_EQ(exit_confirmations(), 0);
    back();
    EXPECT_EQ(exit_confirmations(), 1);
}

TEST_F(BurgerSettingsTest, AVerticalDragFromAnyWidgetScrollsTheSettingsAndChangesNothing) {
    for (const char* widget : {"GameSection/GameSettings/SHAKEToggle/SHAKEButton", "ThemeSection/Swatches/Swatch_Pembe",
                               "GameSection/GameSettings/DurationSlider/SpeedSlider",
                               "GameSection/GameSettings/VIBRATIONToggle/VIBRATIONButton"}) {
        SCOPED_TRACE(widget);
        menu->_open_settings();
        world.frames();
        const ValueMap before = menu->temp_settings;
        ASSERT_EQ(settings_scroll()->v_scroll(), 0);
        const Vec2 from = content(widget)->global_rect().center();
        ASSERT_LT(from.y, settings_scroll()->global_rect().end().y) << "starts in view";
        world.swipe(from, from - Vec2{0, 250}, 10);
        EXPECT_EQ(settings_scroll()->v_scroll(), std::min(250, settings_scroll()->v_scroll_max()));
        EXPECT_TRUE(menu->temp_settings == before);
        EXPECT_EQ(world.g->current_theme, "Mavi");
        EXPECT_TRUE(menu->settings_overlay->visible());
        world.tap(settings("Footer/CloseButton"));
    }
    // Sideways the duration slider still follows the finger, and the page stays put.
    menu->_open_settings();
    world.frames();
    const Rect slider = content("GameSection/GameSettings/DurationSlider/SpeedSlider")->global_rect();
    world.swipe(slider.center(), {slider.x + slider.w - 2, slider.center().y + 20}, 10);
    EXPECT_EQ(menu->temp_settings["match_duration"], 2);
    EXPECT_EQ(settings_scroll()->v_scroll(), 0);
}

TEST_F(BurgerSettingsTest, SaveStoresEverySettingAtOnce) {
    menu->_open_settings();
    world.frames();
    tap_setting("ThemeSection/Swatches/Swatch_Turkuaz");
    tap_setting("GameSection/GameSettings/SHAKEToggle/SHAKEButton");
    tap_slider("GameSection/GameSettings/DurationSlider/SpeedSlider", 0.98f);
    tap_slider("AudioSection/Volumes/MASTERSlider", 0.5f);
    tap_slider("AudioSection/Volumes/stadiumSlider", 0.0f);
    const float previewed = menu_music_db();
    world.tap(settings("Footer/SaveButton"));

    EXPECT_FALSE(menu->settings_overlay->visible());
    const Value stored = world.saved_profile();
    EXPECT_EQ(stored["current_theme"], "Turkuaz");
    EXPECT_EQ(stored["shake_enabled"], false);
    EXPECT_EQ(stored["vibration_enabled"], true);
    EXPECT_EQ(stored["match_duration"], 2);
    EXPECT_NEAR(stored["master_vol"].as_real(), 0.5, 0.05);
    EXPECT_EQ(stored["vol_settings"]["stadium"], 0.0);
    EXPECT_EQ(stored["vol_settings"]["collision"], 0.02);  // no slider: carried through unchanged
    EXPECT_EQ(menu->active_theme->name, "Turkuaz");
    EXPECT_FLOAT_EQ(menu_music_db(), previewed);
    // A later opening takes the saved theme as the theme to come back to.
    menu->_open_settings();
    world.frames();
    world.tap(settings("Footer/CloseButton"));
    EXPECT_EQ(world.g->current_theme, "Turkuaz");
}

}  // namespace
}  // namespace zf::test
