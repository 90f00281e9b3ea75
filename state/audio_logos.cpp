// The game's lasting sounds at the player's volume settings, the goal vibration, and the
// team logos found once per team.
//
// Volumes: a linear gain from the master volume, one channel of vol_settings and a factor
// per sound, set on the player as 20 * log10(gain). The factors lift the mixed sounds to
// the level they were balanced at; the music is floored at silence below a gain of 0.01.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_volume.h"
#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr double CLICK_GAIN_FACTOR = 8.64;
constexpr double MENU_MUSIC_GAIN_FACTOR = 1.113;
constexpr double GOAL_MUSIC_GAIN_FACTOR = 1.1;
constexpr double MUSIC_SILENCE_GAIN = 0.01;  // at or below: -80 dB

// A channel of the volume settings; the fallback when it is missing or not a number.
double channel_volume(const ValueMap& settings, std::string_view channel, double fallback) {
    const Value* stored = settings.find(channel);
    return stored && stored->is_number() ? stored->as_real() : fallback;
}

float gain_to_db(double gain) { return linear_to_db(static_cast<float>(gain)); }

// The logo file of a team by the code as stored, for the clubs whose logos predate the codes.
std::string alias_logo_file(const std::string& code) {
    if (code == "FEN" || code == "FB") return "fb1.png";
    if (code == "GAL" || code == "GS") return "gs1.png";
    if (code == "TRA" || code == "TS") return "ts1.png";
    if (code == "MCI" || code == "MC") return "mc1.png";
    return {};
}

// Logo candidates at the game root, the most specific first.
std::vector<std::string> logo_candidates(const std::string& code) {
    const std::string lower = text_to_lower(code);
    std::vector<std::string> candidates = {"assets/generic_" + lower + ".png", "assets/" + lower + ".png",
                                           lower + "1.png"};
    if (std::string alias = alias_logo_file(code); !alias.empty()) candidates.push_back(alias);
    candidates.push_back("generic_logo.png");
    return candidates;
}

}  // namespace

void Global::play_click() {
    if (!click_player) return;
    double gain = master_vol * channel_volume(vol_settings, "collision", 0.4) * CLICK_GAIN_FACTOR;
    click_player->set_volume_db(gain_to_db(std::clamp(gain, 0.0, 1.0)));
    click_player->play();  // restarts a click that still sounds
}

void Global::_update_bg_music_volume() { _apply_bg_music_volume(master_vol, vol_settings); }

void Global::_update_goal_music_volume() { _apply_goal_music_volume(master_vol, vol_settings); }

void Global::_apply_bg_music_volume(double master, const ValueMap& volumes) {
    if (!bg_music_player) return;
    double gain = master * channel_volume(volumes, "menu_music", 0.4) * MENU_MUSIC_GAIN_FACTOR;
    // No upper clamp: full settings play slightly above the track's own level.
    bg_music_player->set_volume_db(gain <= MUSIC_SILENCE_GAIN ? SILENCE_DB : gain_to_db(gain));
}

void Global::_apply_goal_music_volume(double master, const ValueMap& volumes) {
    if (!goal_music_player) return;
    double gain = master * channel_volume(volumes, "music", 0.6) * GOAL_MUSIC_GAIN_FACTOR;
    goal_music_player->set_volume_db(gain <= MUSIC_SILENCE_GAIN ? SILENCE_DB
                                                                : gain_to_db(std::clamp(gain, 0.0001, 1.0)));
}

void Global::play_goal_music() {
    if (!goal_music_player || !goal_music_player->stream()) return;
    _update_goal_music_volume();
    if (goal_music_player->is_playing()) goal_music_player->stop();
    goal_music_player->play();
}

void Global::trigger_vibration(int milliseconds) {
    if (vibration_enabled) device_vibrate(milliseconds);
}

TextureId Global::get_team_logo(const std::string& team_name) {
    if (auto cached = TEAM_LOGOS.find(team_name); cached != TEAM_LOGOS.end()) return cached->second;
    const TeamRecord* team = find_team(team_name);
    if (!team) return 0;  // not cached: only table teams have logos

    TextureId logo = 0;
    const std::string root = files_game_root();
    for (const std::string& candidate : logo_candidates(team->short_code)) {
        if (!image_exists(root + candidate)) continue;
        logo = texture_load_cached(root + candidate);  // a file that fails to load ends the search
        break;
    }
    TEAM_LOGOS[team_name] = logo;
    return logo;
}

}  // namespace zf
