// What the shared state does once, as it enters the tree before the first screen: fix
// the orientation, make the three audio players, schedule the menu music, clear what
// interrupted saves left behind, load both save files and set up the outside services.
// The player's folder is locked first: a copy that finds it locked saves nothing.
// Only the 0.5 s music timer and, on the web build, the match-history read happen later;
// everything else is done before the first screen sets itself up.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/font.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr double MENU_MUSIC_DELAY_SEC = 0.5;
constexpr std::array<const char*, 4> GOAL_MUSIC_FILES = {"goal1.wav", "goal1.ogg", "goal1.mp3", "goal1.m4a"};

std::string game_file(std::string_view name) { return files_game_root() + std::string(name); }

// The first goal sound that is there and decodes; nothing when none does.
std::shared_ptr<AudioStream> first_goal_music() {
    for (const char* name : GOAL_MUSIC_FILES) {
        const std::string path = game_file(name);
        if (!audio_stream_exists(path)) continue;
        if (auto stream = AudioStream::load(path)) return stream;
    }
    return nullptr;
}

}  // namespace

void Global::ready() {
    // The game font, with fallbacks for the symbols it lacks (the loading card's dots).
    custom_font = font_load({game_file("Teko-Bold.ttf"), game_file("DejaVuSans-Bold.ttf"),
                             game_file("Symbola-subset.ttf")});
    if (device_is_mobile()) device_lock_portrait();
    create_audio_players();
    start_menu_music_later();
    lock_player_folder();
    // Leftovers of saves that a killed run never finished would otherwise pile up.
    files_remove_abandoned_temporaries();
    load_progression();
    // Again, now from the stored settings, so the music starts at the player's levels.
    _update_bg_music_volume();
    _update_goal_music_volume();
    load_stats();
    init_google_play_services();
    init_admob();
}

// A second copy of the game on the same player's folder would write its older memory over
// the first one's saves: it runs, but saves nothing.
void Global::lock_player_folder() {
    saves_enabled_ = files_lock_user_dir();
    if (saves_enabled_) return;
    log_line("[Global] The player's folder " + files_user_dir() +
             " is in use by another copy of the game: this copy runs without saving.");
}

void Global::create_audio_players() {
    bg_music_player = add_child(std::make_unique<AudioPlayer>("BgMusicPlayer"));
    bg_music_player->set_stream(AudioStream::load(game_file("main_menu.mp3")));
    bg_music_player->set_loop(true);
    _update_bg_music_volume();

    click_player = add_child(std::make_unique<AudioPlayer>("ClickPlayer"));
    click_player->set_stream(AudioStream::load(game_file("click.ogg")));

    goal_music_player = add_child(std::make_unique<AudioPlayer>("GoalMusicPlayer"));
    goal_music_player->set_stream(first_goal_music());
    _update_goal_music_volume();
}

void Global::start_menu_music_later() {
    Engine* running = engine();
    if (!running) return;
    running->create_timer(this, MENU_MUSIC_DELAY_SEC, [this] {
        // A screen may have started it in the meantime.
        if (bg_music_player && !bg_music_player->is_playing()) bg_music_player->play();
    });
}

}  // namespace zf
