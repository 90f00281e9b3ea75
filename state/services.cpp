// Bridges to the two outside components: the game-services platform (sign-in,
// achievements, one leaderboard) and the advertising service (rewarded videos). Either may
// be absent (desktop and browser builds); every operation then does nothing or logs a line.
// The platform's own interface offers no unlocking, views or scores, so without its client
// such a call goes nowhere.
#include <algorithm>
#include <string>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "state/achievements.h"
#include "state/global.h"

namespace zf {

void Global::init_google_play_services() {
    GameServicesPlatform* platform = game_services_platform();
    if (!platform) return;
    platform->initialise();  // again on every call: harmless, and it keeps the platform current
    if (!play_games_sign_in_client) play_games_sign_in_client = platform->make_sign_in_client();
    if (!play_games_achievements_client) {
        play_games_achievements_client = platform->make_achievements_client();
        if (play_games_achievements_client)
            log_line("[Global] Google Play Achievements client initialized successfully.");
    }
    if (!play_games_leaderboards_client) {
        play_games_leaderboards_client = platform->make_leaderboards_client();
        if (play_games_leaderboards_client)
            log_line("[Global] Google Play Leaderboards client initialized successfully.");
    }
}

void Global::unlock_achievement(std::string_view key) {
    const AchievementRecord* achievement = find_achievement(key);
    if (!achievement) return;
    if (std::find(unlocked_achievements.begin(), unlocked_achievements.end(), key) == unlocked_achievements.end()) {
        unlocked_achievements.emplace_back(key);
        save_progression();
    }
    // Reported every time: the full-time checks run after every match, and a repeat is harmless.
    if (!play_games_achievements_client) return;
    const std::string id(achievement->id);
    play_games_achievements_client->unlock(id);
    log_line("[Global] Unlocked Google Play Achievement: " + std::string(key) + " (" + id + ")");
}

void Global::show_achievements() {
    if (play_games_sign_in_client) play_games_sign_in_client->sign_in();
    if (play_games_achievements_client) {
        play_games_achievements_client->show();
    } else if (!game_services_platform()) {
        log_line("[Global] Play Games Achievements not available on this platform.");
    }
}

void Global::show_leaderboards() {
    if (play_games_leaderboards_client) {
        play_games_leaderboards_client->show_all();
    } else if (!game_services_platform()) {
        log_line("[Global] Play Games Leaderboards not available on this platform.");
    }
}

void Global::submit_score(int64_t score) {
    if (!play_games_leaderboards_client) return;
    play_games_leaderboards_client->submit_score(settings::LEADERBOARD_ID, score);
    log_line("[Global] Score submitted to Google Play Leaderboard: " + std::to_string(score));
}

Advertising* Global::get_admob() {
    if (admob_instance) return admob_instance.get();
    return init_admob();
}

Advertising* Global::init_admob() {
    if (!advertising_available()) return nullptr;  // no videos on this build: callers pay at once
    if (admob_instance) return admob_instance.get();
    std::unique_ptr<Advertising> service = advertising_create();
    if (!service) return nullptr;
    if (device_is_debug_build()) {
        // Debug builds must never show the studio's real videos (invalid traffic gets accounts banned).
        service->set_test_mode(true);
        log_line("[Global] DEBUG BUILD detected: AdMob is_real zorla FALSE yapildi (Gecersiz Trafik ve Ban Korumasi "
                 "Aktif).");
    }
    admob_instance = std::move(service);
    // The service lives and dies with Global, so the listener needs no guard of its own.
    admob_instance->initialized.add([this](const std::string& status) { _on_admob_initialized(status); });
    admob_instance->initialise();
    log_line("[Global] AdMob node instanced as child of Global");
    return admob_instance.get();
}

void Global::_on_admob_initialized(const std::string& status) {
    log_line("[Global] AdMob initialized globally! Status: " + status);
}

}  // namespace zf
