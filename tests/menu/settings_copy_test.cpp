// The settings overlay's working copy: SAVE commits every setting at once; CLOSE and the back
// request put back the saved theme and the saved music levels; the music follows the sliders.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_volume.h"
#include "menu/settings_copy.h"
#include "state/state_test_util.h"

namespace zf::test {
namespace {

using SettingsCopyTest = StateTest;

float db_of(double gain) { return 20.0f * std::log10(static_cast<float>(gain)); }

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
    preview_music_volume(temp, g, "MASTER");
    temp["vol_settings"].set("music", 0.05);
    preview_music_volume(temp, g, "music");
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

struct PreviewCase {
    const char* what;
    const char* slider;
    double master;
    ValueMap channels;
    float menu_db, goal_db;  // NAN: that player keeps its level
};

TEST_F(SettingsCopyTest, TheMusicFollowsTheUncommittedSliders) {
    const std::vector<PreviewCase> cases = {
        {"master", "MASTER", 0.5, {{"menu_music", 0.4}, {"music", 0.2}}, db_of(0.5 * 0.4 * 1.113), NAN},
        {"master without a menu-music channel", "MASTER", 0.5, {}, db_of(0.5 * 0.4 * 1.113), NAN},
        {"master to zero", "MASTER", 0.0, {{"menu_music", 0.4}}, SILENCE_DB, NAN},
        {"menu music", "menu_music", 0.8, {{"menu_music", 0.25}}, db_of(0.8 * 0.25 * 1.113), NAN},
        {"menu music at the floor", "menu_music", 1.0, {{"menu_music", 0.005}}, SILENCE_DB, NAN},
        {"goal music", "music", 0.7, {{"music", 0.3}}, NAN, db_of(0.7 * 0.3 * 1.1)},
        {"goal music full is held at 0 dB", "music", 1.0, {{"music", 1.0}}, NAN, 0.0f},
        {"goal music to zero", "music", 1.0, {{"music", 0.0}}, NAN, SILENCE_DB},
        {"the stadium plays only in a match", "stadium", 0.1, {{"stadium", 0.0}}, NAN, NAN},
    };
    Global& g = start();
    for (const PreviewCase& c : cases) {
        g._update_bg_music_volume();
        g._update_goal_music_volume();
        const float menu_before = g.bg_music_player->volume_db();
        const float goal_before = g.goal_music_player->volume_db();
        const ValueMap temp{{"master_vol", c.master}, {"vol_settings", c.channels}};
        preview_music_volume(temp, g, c.slider);
        EXPECT_NEAR(g.bg_music_player->volume_db(), std::isnan(c.menu_db) ? menu_before : c.menu_db, 0.01) << c.what;
        EXPECT_NEAR(g.goal_music_player->volume_db(), std::isnan(c.goal_db) ? goal_before : c.goal_db, 0.01) << c.what;
        EXPECT_EQ(g.master_vol, 1.0) << c.what;  // nothing committed
    }
}

}  // namespace
}  // namespace zf::test
