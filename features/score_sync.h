// Web score sync: the favourite team's goal total posted to the studio's score service.
//
// One POST to SCORE_SYNC_PATH under the service's base address, with the JSON content type
// and the game's user agent, and a compact JSON body with sorted keys; only status 200
// counts as synced, and the answer's body is never read. The request is a child node of its owner,
// so it is abandoned (and reports nothing) when the owner goes. In the browser the same
// request goes through the page's fetch (Chromium leaves out the User-Agent header).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zf {

class Node;

inline constexpr const char* SCORE_SYNC_PATH = "/api/sync_score.php";
inline constexpr const char* SCORE_SYNC_USER_AGENT = "ZorvanFutbol-Android/1.1.1";
inline constexpr double SCORE_SYNC_TIMEOUT_SECONDS = 10.0;

struct ScoreSyncEntry {
    std::string player_name;
    std::string team_name;  // the favourite team
    int64_t goals = 0;
    std::string device_id;
};

// {"device_id":...,"goals":...,"player_name":...,"team_name":...}
std::string score_sync_body(const ScoreSyncEntry& entry);

// The name sent with the score: the player's name, else the captain's, else (when the
// captain is unnamed or the default "Kaptan") the favourite team's name and " Yıldızı".
std::string score_sync_player_name(std::string_view player_name, std::string_view captain_name,
                                   std::string_view favourite_team);

using ScoreSyncDone = std::function<void(bool synced)>;

// True while a score sync sent as a child of owner waits for its answer or its time-out.
bool score_sync_under_way(const Node& owner);

// Sends one score sync as a child of owner; done runs once with the outcome, after a
// "[LeaderboardSync] " line. A sync that cannot start (no service address, a refused
// request) is logged and reported as failed before this returns.
void send_score_sync(Node& owner, const std::string& service_url, const ScoreSyncEntry& entry, ScoreSyncDone done,
                     double timeout_seconds = SCORE_SYNC_TIMEOUT_SECONDS);

}  // namespace zf
