// Game services: sign-in, achievements and leaderboards as the game uses them. Phone
// builds supply a platform; desktop and browser builds have none
// (game_services_platform() is nullptr) and the game skips every call with a log line.
// Tests install a double through game_services_set_platform().
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/listeners.h"

namespace zf {

class SignInClient {
public:
    virtual ~SignInClient() = default;
    // Signs the player in, or shows the platform's own sign-in.
    virtual void sign_in() = 0;
    // Asks whether the player is signed in; the answer arrives through `authenticated`.
    virtual void is_authenticated() = 0;

    ListenerList<bool> authenticated;
};

class AchievementsClient {
public:
    virtual ~AchievementsClient() = default;
    // Unlocking an achievement again is harmless.
    virtual void unlock(const std::string& achievement_id) = 0;
    // Shows the platform's achievements view over the game.
    virtual void show() = 0;
};

class LeaderboardsClient {
public:
    virtual ~LeaderboardsClient() = default;
    // Nothing is returned or awaited.
    virtual void submit_score(const std::string& leaderboard_id, std::int64_t score) = 0;
    // Shows the platform's view of all leaderboards.
    virtual void show_all() = 0;
};

// The platform: initialised once per start (again is harmless); it makes the clients.
class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;
    virtual void initialise() = 0;
    // Each may be nullptr where the platform offers no such client.
    virtual std::unique_ptr<SignInClient> make_sign_in_client() = 0;
    virtual std::unique_ptr<AchievementsClient> make_achievements_client() = 0;
    virtual std::unique_ptr<LeaderboardsClient> make_leaderboards_client() = 0;
};

// This build's platform, or nullptr where there is none.
GameServicesPlatform* game_services_platform();
// Replaces the build's platform (not owned); nullptr restores it.
void game_services_set_platform(GameServicesPlatform* platform);

}  // namespace zf
