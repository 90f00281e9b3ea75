// The shared game state: the one node that lives for the whole run, beside every screen.
//
// The app adds it before the first screen (engine.add_global(std::make_unique<Global>()))
// and every screen reaches it through global(), reading and writing its members directly.
// Adding it runs the start-up sequence (startup.cpp): portrait lock on phones, the three
// audio players, the menu music's first start after 0.5 s, both save files and the two
// outside services. Saved members come from SavedProfile; whoever makes a lasting change
// to one calls save_progression() right after it.
//
// The implementation is split by concern: global.cpp (cooldown, match counter),
// save_files.cpp, audio_logos.cpp, services.cpp, daily_quests.cpp, lucky_wheel.cpp and
// startup.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/node.h"
#include "engine/data/value.h"
#include "engine/platform/advertising.h"
#include "engine/platform/game_services.h"
#include "engine/render/draw_list.h"
#include "state/loading_card.h"
#include "state/lucky_wheel.h"
#include "state/profile.h"

namespace zf {

class AudioPlayer;
class Font;

class Global : public Node, public SavedProfile {
public:
    // Least time between two rewarded videos that pay coins.
    static constexpr double REWARDED_AD_COOLDOWN_SEC = 600.0;

    Global();
    ~Global() override;

    // --- Run-time members (start from their defaults at every start) ---------------------
    int64_t last_selected_league_home = 1;  // index in the main menu's league filter list
    int64_t last_selected_league_away = 1;
    ValueList match_history;                // match records, oldest first; saved in stats.json
    bool came_from_completed_match = false;
    bool is_automation_mode = false;

    // --- Objects made at start-up or on first use ----------------------------------------
    std::shared_ptr<Font> custom_font;           // Teko-Bold.ttf (with the symbol fallbacks)
    AudioPlayer* bg_music_player = nullptr;      // children of Global, never freed
    AudioPlayer* click_player = nullptr;
    AudioPlayer* goal_music_player = nullptr;
    std::unique_ptr<SignInClient> play_games_sign_in_client;
    std::unique_ptr<AchievementsClient> play_games_achievements_client;
    std::unique_ptr<LeaderboardsClient> play_games_leaderboards_client;
    std::unique_ptr<Advertising> admob_instance;
    // Team name -> its logo texture, 0 when none was found; filled on first request.
    std::unordered_map<std::string, TextureId> TEAM_LOGOS;

    // --- Cooldown and match counter ------------------------------------------------------
    // Seconds still to wait, from 0 up to the whole cooldown.
    double get_rewarded_ad_cooldown_left() const;
    bool is_rewarded_ad_ready() const;
    void increment_matches_played();

    // --- Save files ----------------------------------------------------------------------
    // A save that cannot be written leaves memory ahead of the file: the members stay as they
    // are, reloads leave them alone (with a console line) and the next save that works writes
    // them all. A copy of the game that found the player's folder in use by another one
    // saves nothing, and says so.
    void save_progression();
    void load_progression();
    std::string generate_save_hash(std::string_view text) const;
    void save_stats();
    // On the web build the read happens one frame later; the caller does not wait for it.
    void load_stats();

    // Saves asked for while one of these lives are written when the outermost one ends, each
    // file once: one player action is one write of each file, so a run stopped at any moment
    // has kept, in each file, all of the action or none of it.
    class OneSave {
    public:
        explicit OneSave(Global& g) : g_(g) { ++g_.save_batch_depth_; }
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;

    private:
        Global& g_;
    };

    // --- Audio, vibration and team logos -------------------------------------------------
    void play_click();
    void _update_bg_music_volume();
    void _update_goal_music_volume();
    // The same for other settings than the committed ones (the settings' working copy).
    void _apply_bg_music_volume(double master, const ValueMap& volumes);
    void _apply_goal_music_volume(double master, const ValueMap& volumes);
    void play_goal_music();
    void trigger_vibration(int milliseconds = 500);
    TextureId get_team_logo(const std::string& team_name);

    // --- Game services and advertising ---------------------------------------------------
    void init_google_play_services();
    void unlock_achievement(std::string_view key);
    void show_achievements();
    void show_leaderboards();
    void submit_score(int64_t score);
    Advertising* get_admob();
    Advertising* init_admob();
    void _on_admob_initialized(const std::string& status);

    // --- Daily reset and quests ----------------------------------------------------------
    void check_daily_reset();
    void generate_daily_quests();
    std::string get_active_custom_player_name() const;
    bool is_team_match(std::string_view t1, std::string_view t2) const;
    int64_t recalculate_favorite_team_goals();
    void record_match_result(const std::string& home, const std::string& away, int64_t home_score,
                             int64_t away_score, const ValueMap& match_data = {});
    void record_quest_wheel_spin();
    int64_t claim_quest_reward(std::string_view quest_id);

    // --- Lucky wheel ---------------------------------------------------------------------
    WheelSpinResult spin_lucky_wheel();

    // Every change of screen but two goes through the loading card.
    void change_scene_with_loading(const std::string& target_scene_path, const std::string& custom_message = {}) {
        loading_card_.change_scene_with_loading(target_scene_path, custom_message);
    }
    LoadingCard& loading_card() { return loading_card_; }

    // The start-up sequence runs here, once, as the object enters the tree.
    void ready() override;

private:
    LoadingCard loading_card_{*this, {[this] { return current_theme; }, [this] { return current_lang; },
                                      [this] { return custom_font; }}};

    void create_audio_players();
    void start_menu_music_later();
    void lock_player_folder();
    void read_stats_file();
    void write_progression_file();
    void write_stats_file();
    // Whether a save may write over the file: logs why not when it may not.
    bool may_write(std::string_view file, bool held) const;

    // A save file that the last load could neither take nor set aside: saves skip it.
    bool progression_file_held_ = false;
    bool stats_file_held_ = false;
    // A save of the file did not reach it: memory holds what the file lacks.
    bool progression_unsaved_ = false;
    bool stats_unsaved_ = false;
    // False for a copy of the game that found the player's folder locked by another copy.
    bool saves_enabled_ = true;
    // Open OneSave scopes, and the writes they hold back.
    int save_batch_depth_ = 0;
    bool progression_save_due_ = false;
    bool stats_save_due_ = false;
};

// The shared state. Only valid once the app has added it; asking earlier is a programming
// error and stops the program with a console line.
Global& global();

}  // namespace zf
