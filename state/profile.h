// The saved part of the shared game state: every member the progression file keeps, with
// its default. Global inherits it, so screens read and write these as members of Global;
// the save-file code handles it alone, without the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/value.h"

namespace zf {

struct SavedProfile {
    // --- Profile and team selection ------------------------------------------------------
    std::string current_lang = "TR";          // "TR", "ENG", "ESP", "POR" or "ITA"
    std::string home_team_name = "GALATA FK";  // a team name of the team table
    std::string away_team_name = "FENER FK";
    bool home_selected = true;                 // the player picked the home team
    bool away_selected = true;
    std::string favorite_team;                 // empty: no favourite
    int64_t favorite_team_goals_scored = 0;    // the leaderboard score
    ValueMap custom_player_names;              // team name -> {shirt number text -> name} (or an older list)
    std::string player_name;                   // only ever set from a stored value
    std::string login_method;                  // "guest", "google" or empty before the choice
    int64_t matches_played_since_prompt = 0;   // a guest's matches since the last sign-in prompt
    std::vector<std::string> unlocked_achievements;

    // --- Settings ------------------------------------------------------------------------
    double master_vol = 1.0;
    // Channel volumes 0..1; a stored map replaces this whole, so a channel may be missing.
    ValueMap vol_settings = {
        {"stadium", 0.55}, {"menu_music", 0.4}, {"music", 0.85}, {"collision", 0.02}, {"whistle", 0.4},
    };
    std::string current_theme = "Mavi";
    bool shake_enabled = true;
    bool vibration_enabled = true;
    int64_t match_duration = 1;  // 0, 1 or 2

    // --- Coins, rewards and the day ------------------------------------------------------
    int64_t ad_credits = 0;               // the coin balance
    double last_rewarded_ad_time = 0.0;   // Unix seconds of the last video that paid coins
    std::string daily_date;               // "YYYY-MM-DD" of the last daily reset
    ValueList daily_quests;               // quest records (maps), kept as stored
    int64_t lucky_wheel_free_spins_used = 0;
    int64_t lucky_wheel_ad_spins_used = 0;
    int64_t lucky_wheel_pending_ad_spins = 0;

    // --- Shop ----------------------------------------------------------------------------
    std::string equipped_ball_skin = "default";
    std::string equipped_hat = "none";
    std::vector<std::string> unlocked_ball_skins = {"default"};  // kept as read, nothing uses it
    std::vector<std::string> unlocked_hats;                      // the same for hats

    bool operator==(const SavedProfile&) const = default;
};

}  // namespace zf
