// The settings overlay's working copy: SAVE commits every setting at once; CLOSE and the back
// request put back the saved theme and the saved music levels.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_volume.h"
#include "menu/settings_copy.h"
#include "state/state_test_util.h"

namespace zf::test {
namespace {

using SettingsCopyTest = StateTest;

TEST_F(SettingsCopyTest, SaveCommitsEverySettingOfTheCopyAtOnce) {
    Global& g = bare();
    ValueMap temp = settings_working_copy(g);
    EXPECT_EQ(temp["original_theme"], "Mavi");
    temp.set("master_vol", 0.3);
    temp["vol_settings"].set("menu_music", 0.2);
    temp["vol_settings"].set("music", 0.5);
    temp["vol_settings"].set("stadium", 0.1);
    temp.set("shake_enabled", false);
    temp.set("vibration_enabled", false);
    temp.set("match_duration", 2);
    temp.set("current_theme", "Mor");
    // Nothing reaches the shared state before SAVE: the copy holds its own channel map.
    EXPECT_EQ(g.vol_settings["menu_music"], 0.4);
    EXPECT_EQ(g.current_theme, "Mavi");

    commit_settings(temp, g);
    EXPECT_EQ(g.master_vol, 0.3);
    EXPECT_EQ(Value(g.vol_settings).to_text(),
              R"({"stadium": 0.1, "menu_music": 0.2, "music": 0.5, "collision": 0.02, "whistle": 0.4})");
    EXPECT_FALSE(g.shake_enabled);
    EXPECT_FALSE(g.vibration_enabled);
    EXPECT_EQ(g.match_duration, 2);
    EXPECT_EQ(g.current_theme, "Mor");
    EXPECT_EQ(temp["original_theme"], "Mor");

    // A copy without a vibration value commits vibration on; the other absent keys keep theirs.
    ValueMap sparse{{"master_vol", 0.8}};
    g.vibration_enabled = false;
    commit_settings(sparse, g);
    EXPECT_TRUE(g.vibration_enabled);
    EXPECT_EQ(g.master_vol, 0.8);
    EXPECT_EQ(g.current_theme, "Mor");
    EXPECT_EQ(g.vol_settings["music"], 0.5);
}

TEST_F(SettingsCopyTest, CloseBringsBackTheSavedThemeAndTheSavedMusicLevels) {
    Global& g = start();
    g.current_theme = "Turkuaz";
    const float menu_saved = g.bg_music_player->volume_db();
    const float goal_saved = g.goal_music_player->volume_db();
    ValueMap temp = settings_working_copy(g);

    // A swatch previews its theme in the shared state; the sliders are heard at once.
    temp.set("current_theme", "Siyah");
    g.current_theme = "Siyah";
    temp.set("master_vol", 0.0);
    temp["vol_settings"].set("music", 0.05);
    g._apply_bg_music_volume(0.0, *temp["vol_settings"].if_map());
    g._apply_goal_music_volume(1.0, *temp["vol_settings"].if_map());
    EXPECT_EQ(g.bg_music_player->volume_db(), SILENCE_DB);
    EXPECT_NE(g.goal_music_player->volume_db(), goal_saved);

    restore_settings_in_force(temp, g);
    EXPECT_EQ(g.current_theme, "Turkuaz");
    EXPECT_FLOAT_EQ(g.bg_music_player->volume_db(), menu_saved);
    EXPECT_FLOAT_EQ(g.goal_music_player->volume_db(), goal_saved);
    EXPECT_EQ(g.master_vol, 1.0);

    // A copy that never knew the theme at opening leaves the theme alone.
    g.current_theme = "Mor";
    restore_settings_in_force(ValueMap{}, g);
    EXPECT_EQ(g.current_theme, "Mor");
}

}  // namespace
}  // namespace zf::test
