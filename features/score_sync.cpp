// Web score sync: the request, its body, the name sent and the outcome's console lines.
#include "features/score_sync.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/platform/http_node.h"
#include "state/daily_quests.h"

namespace zf {

namespace {

// Posts one score as JSON through a request node and turns each way it can end into a log line and
// a call of the caller's callback. send_score_sync either reports at once that nothing was
// started, or connects report_outcome to the node's completion and returns while the request runs.
// The node's fixed name is the only link between sending and score_sync_under_way, so no separate
// flag has to be kept in step.
constexpr const char* LOG_PREFIX = "[LeaderboardSync] ";
constexpr const char* REQUEST_NAME = "ScoreSync";
constexpr int STATUS_SYNCED = 200;

void report_outcome(int status, const ScoreSyncEntry& entry, const ScoreSyncDone& done) {
    if (status == STATUS_SYNCED) {
        log_line(std::string(LOG_PREFIX) + "Web leaderboard synced successfully: " + entry.player_name + " (" +
                 entry.team_name + "): " + std::to_string(entry.goals));
    } else {
        log_line(std::string(LOG_PREFIX) + "Sync failed with response_code: " + std::to_string(status));
    }
    // The callback is optional, and an empty std::function would throw when called.
    if (done) done(status == STATUS_SYNCED);
}

void report_not_started(std::string_view why, const ScoreSyncDone& done) {
    log_line(std::string(LOG_PREFIX) + "Sync could not start: " + std::string(why));
    if (done) done(false);
}

}  // namespace

std::string score_sync_body(const ScoreSyncEntry& entry) {
    ValueMap body;
    body.set("device_id", entry.device_id);
    body.set("goals", entry.goals);
    body.set("player_name", entry.player_name);
    body.set("team_name", entry.team_name);
    return json_write(Value(std::move(body)));
}

std::string score_sync_player_name(std::string_view player_name, std::string_view captain_name,
                                   std::string_view favourite_team) {
    // Trimming comes before the test, so a name of spaces counts as none. With player " ", captain
    // "Kaptan" and team "Foo" the result is "Foo Yıldızı".
    std::string name = text_trim(player_name);
    if (!name.empty()) return name;
    name = text_trim(captain_name);
    if (!name.empty() && name != CAPTAIN_FALLBACK) return name;
    return std::string(favourite_team) + " Yıldızı";
}

bool score_sync_under_way(const Node& owner) {
    // The cast yields null when there is no such child or it is of another type, and both count as
    // not under way.
    auto* request = dynamic_cast<HttpRequestNode*>(owner.find_child(REQUEST_NAME));
    return request && request->request.in_progress();
}

void send_score_sync(Node& owner, const std::string& service_url, const ScoreSyncEntry& entry, ScoreSyncDone done,
                     double timeout_seconds) {
    if (service_url.empty()) {
        report_not_started("no score service address set", done);
        return;
    }
    auto* node = owner.make_child<HttpRequestNode>(REQUEST_NAME);
    node->free_on_complete = true;
    HttpRequest& request = node->request;
    request.method = HttpMethod::post;
    request.url = service_url + SCORE_SYNC_PATH;
    request.headers = {{"Content-Type", "application/json"}, {"User-Agent", SCORE_SYNC_USER_AGENT}};
    request.body = score_sync_body(entry);
    request.timeout_seconds = timeout_seconds;
    // Entry and callback are captured by copy, since the answer arrives after this function has
    // returned and its arguments may be gone. Connecting before start() means that no completion
    // can be missed.
    node->completed.connect([entry, done](int status, const std::string&) { report_outcome(status, entry, done); });
    if (!node->start()) {
        node->queue_free();
        report_not_started("the request was refused (see the [Http] line)", done);
    }
}

}  // namespace zf
