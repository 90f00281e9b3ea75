// Volume levels of the three lasting sounds, the goal vibration and the team-logo lookup.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_volume.h"
#include "engine/render/texture.h"
#include "state_test_util.h"

namespace zf::test {
namespace {

using AudioLevelsTest = StateTest;

struct LevelCase {
    const char* what;
    double master;
    ValueMap channels;
    float click_db, menu_db, goal_db;
};

TEST_F(AudioLevelsTest, EachSoundFollowsItsChannelAndTheMasterVolume) {
    const std::vector<LevelCase> cases = {
        {"defaults", 1.0, {{"collision", 0.02}, {"menu_music", 0.4}, {"music", 0.85}}, -15.25f, -7.03f, -0.58f},
        {"master at 0", 0.0, {{"collision", 0.02}, {"menu_music", 0.4}, {"music", 0.85}}, SILENCE_DB, SILENCE_DB,
         SILENCE_DB},
        // The click is clamped to full level and the goal music to 0 dB; the menu music is not.
        {"everything full", 1.0, {{"collision", 1.0}, {"menu_music", 1.0}, {"music", 1.0}}, 0.0f, 0.93f, 0.0f},
        {"channels missing", 1.0, {{"stadium", 0.5}}, 0.0f, -7.03f, -3.61f},
        {"channels missing, low master", 0.1, {}, -9.23f, -27.03f, -23.61f},
        {"channels that are no numbers", 1.0, {{"collision", "loud"}, {"menu_music", ValueList{}}}, 0.0f, -7.03f,
         -3.61f},
        {"menu music just above the floor", 1.0, {{"menu_music", 0.0090}}, 0.0f, -39.98f, -3.61f},
        {"menu music just below the floor", 1.0, {{"menu_music", 0.00898}}, 0.0f, SILENCE_DB, -3.61f},
        // Gains of exactly 0.01 are silence for both musics.
        {"music exactly at the floor", 1.0, {{"menu_music", 0.01 / 1.113}, {"music", 0.01 / 1.1}}, 0.0f, SILENCE_DB,
         SILENCE_DB},
        {"click from 1/8.64 on is full", 1.0, {{"collision", 1.0 / 8.64}}, 0.0f, -7.03f, -3.61f},
        {"half master", 0.5, {{"collision", 0.1}, {"menu_music", 0.4}, {"music", 0.85}}, -7.29f, -13.05f, -6.60f},
    };
    Global& g = start();
    ASSERT_NE(g.click_player, nullptr);
    for (const LevelCase& c : cases) {
        g.master_vol = c.master;
        g.vol_settings = c.channels;
        g.play_click();
        g._update_bg_music_volume();
        g._update_goal_music_volume();
        EXPECT_NEAR(g.click_player->volume_db(), c.click_db, 0.01) << c.what;
        EXPECT_NEAR(g.bg_music_player->volume_db(), c.menu_db, 0.01) << c.what;
        EXPECT_NEAR(g.goal_music_player->volume_db(), c.goal_db, 0.01) << c.what;
    }
}

TEST_F(AudioLevelsTest, LevelsChangeOnlyWhenTheyAreAppliedAgain) {
    Global& g = start();
    const float menu_before = g.bg_music_player->volume_db();
    g.master_vol = 0.0;
    EXPECT_EQ(g.bg_music_player->volume_db(), menu_before);
    // The goal music applies its level itself, but only when it has a sound to play.
    g.play_goal_music();
    EXPECT_NE(g.goal_music_player->volume_db(), SILENCE_DB);
    EXPECT_FALSE(g.goal_music_player->is_playing());
}

TEST_F(AudioLevelsTest, WithoutPlayersNothingHappens) {
    Global& g = bare();
    g.play_click();
    g._update_bg_music_volume();
    g._update_goal_music_volume();
    g.play_goal_music();
    EXPECT_EQ(g.click_player, nullptr);
}

TEST_F(AudioLevelsTest, VibrationFollowsTheSettingAtEachCall) {
    Global& g = bare();
    g.trigger_vibration();
    g.vibration_enabled = false;
    g.trigger_vibration(800);
    g.vibration_enabled = true;
    g.trigger_vibration(250);
    std::vector<std::string> vibrations;
    for (const std::string& line : lines)
        if (line.starts_with("[Device] vibrate")) vibrations.push_back(line);
    EXPECT_EQ(vibrations, (std::vector<std::string>{"[Device] vibrate 500 ms", "[Device] vibrate 250 ms"}));
}

// Logos: each candidate file gets its own width, so the texture shows which one was taken.
class TeamLogoTest : public StateTest {
protected:
    static void put_logo(const TempFolder& folder, const std::string& relative, int width) {
        Image image;
        image.width = width;
        image.height = 1;
        image.rgba.assign(static_cast<size_t>(width) * 4, 200);
        std::filesystem::create_directories(std::filesystem::path(folder.file(relative)).parent_path());
        ASSERT_TRUE(image_write_png(image, folder.file(relative)));
    }
    void put_logo(const std::string& relative, int width) { put_logo(root, relative, width); }
    int logo_width(TextureId id) { return id ? texture_info(id).width : 0; }
};

struct LogoCase {
    const char* team;
    std::vector<std::string> files;  // present at the game root, widths 1, 2, 3...
    int expected_width;              // 0: no logo
};

TEST_F(TeamLogoTest, TheFirstCandidateThatExistsIsTaken) {
    const std::vector<LogoCase> cases = {
        {"GALATA FK", {"assets/generic_gal.png", "assets/gal.png", "gal1.png", "gs1.png", "generic_logo.png"}, 1},
        {"GALATA FK", {"generic_logo.png", "assets/gal.png", "gal1.png", "gs1.png"}, 2},
        {"GALATA FK", {"generic_logo.png", "gs1.png", "gal1.png"}, 3},
        {"GALATA FK", {"generic_logo.png", "gs1.png"}, 2},
        {"GALATA FK", {"generic_logo.png"}, 1},
        {"GALATA FK", {"fb1.png", "assets/fen.png"}, 0},
        {"FENER FK", {"fb1.png"}, 1},
        {"FIRTINA FK", {"ts1.png"}, 1},
        {"CITIZENS FC", {"generic_logo.png", "mc1.png"}, 2},
        {"DIKEFALOS FC", {"assets/paok.png", "assets/pao.png"}, 1},
        {"GÖZDE FK", {"assets/GÖZ.png", "assets/göz.png"}, 2},
        {"PORTEKİZ", {"gs1.png", "por1.png"}, 2},
        {"NOT A TEAM", {"generic_logo.png"}, 0},
    };
    for (const LogoCase& c : cases) {
        TempFolder case_root;  // fresh paths: the texture cache is per path for the whole run
        files_set_game_root(case_root.path());
        for (size_t i = 0; i < c.files.size(); ++i) put_logo(case_root, c.files[i], static_cast<int>(i) + 1);
        Global& g = bare();
        EXPECT_EQ(logo_width(g.get_team_logo(c.team)), c.expected_width) << c.team << " with " << c.files.front();
    }
    files_set_game_root(root.path());
}

TEST_F(TeamLogoTest, AFileThatExistsButFailsToLoadEndsTheSearch) {
    write_bytes(root.file("assets/generic_gal.png"), "not a png");
    put_logo("assets/gal.png", 4);
    Global& g = bare();
    EXPECT_EQ(g.get_team_logo("GALATA FK"), 0u);
    EXPECT_TRUE(g.TEAM_LOGOS.contains("GALATA FK"));
}

TEST_F(TeamLogoTest, TeamsThatShareACodeShareTheFileUnderTheirOwnNames) {
    put_logo("por1.png", 6);
    Global& g = bare();
    const TextureId national = g.get_team_logo("PORTEKİZ");
    const TextureId club = g.get_team_logo("DRAGOES AZUIS");
    EXPECT_NE(national, 0u);
    EXPECT_EQ(national, club);
    EXPECT_EQ(g.TEAM_LOGOS.size(), 2u);
}

TEST_F(TeamLogoTest, AnswersAreCachedPerTeamEvenWhenNothingWasFound) {
    put_logo("fen1.png", 5);
    Global& g = bare();
    const TextureId fener = g.get_team_logo("FENER FK");
    ASSERT_NE(fener, 0u);
    EXPECT_EQ(g.get_team_logo("NORDLYS FK"), 0u);

    // Files that appear or vanish during the run change nothing for teams already asked for.
    std::filesystem::remove(root.file("fen1.png"));
    put_logo("bod1.png", 7);
    EXPECT_EQ(g.get_team_logo("FENER FK"), fener);
    EXPECT_EQ(g.get_team_logo("NORDLYS FK"), 0u);
    // A team not asked for yet sees the new file; its code partner was cached as nothing.
    EXPECT_EQ(logo_width(g.get_team_logo("HALİKARNAS FK")), 7);

    // A name outside the table is never cached.
    EXPECT_EQ(g.get_team_logo("fener fk"), 0u);
    EXPECT_FALSE(g.TEAM_LOGOS.contains("fener fk"));
}

}  // namespace
}  // namespace zf::test
