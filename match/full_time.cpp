// Match screen: what the first full-time tick does once per match: record the result in the
// match history and the daily quests, save, count the match for the guest sign-in prompt,
// tell the menu a match was completed, unlock achievements and report the match to the
// score service.
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/http_node.h"
#include "match/match_rules.h"
#include "match/match_screen.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr const char* REPORT_PATH = "/api/report_match.php";
constexpr const char* REPORT_USER_AGENT = "ZorvanFutbolApp/1.0";
constexpr double REPORT_TIMEOUT_SECONDS = 5.0;

}  // namespace

void MatchScreen::_run_full_time() {
    Global& g = global();
    // The result, the guest's match count and the achievements reach each file in one write.
    Global::OneSave one_save(g);
    g.match_history.push_back(ValueMap{
        {"home", g.home_team_name},
        {"away", g.away_team_name},
        {"home_score", score1},
        {"away_score", score2},
        {"home_yellow", yellow_cards_1},
        {"home_red", red_cards_1},
        {"away_yellow", yellow_cards_2},
        {"away_red", red_cards_2},
    });
    const ValueMap outcome{
        {"team1_trailed", team1_trailed},
        {"team2_trailed", team2_trailed},
        {"is_comeback", is_comeback(score1, score2, team1_trailed, team2_trailed)},
    };
    g.record_match_result(g.home_team_name, g.away_team_name, score1, score2, outcome);
    g.save_stats();
    g.increment_matches_played();
    g.came_from_completed_match = true;

    FinalResult result{score1, score2, team1_trailed, team2_trailed, g.match_history.size()};
    if (!g.favorite_team.empty()) {
        result.home_is_favourite = g.is_team_match(g.home_team_name, g.favorite_team);
        result.away_is_favourite = g.is_team_match(g.away_team_name, g.favorite_team);
    }
    for (std::string_view key : achievements_earned(result)) g.unlock_achievement(key);
    _report_match_to_server();
}

void MatchScreen::_report_match_to_server() {
    if (score_service_url.empty()) {
        log_line("[Match] no score service address set: match report skipped");
        return;
    }
    auto* request = make_child<HttpRequestNode>("MatchReport");
    request->free_on_complete = true;
    request->request.method = HttpMethod::post;
    request->request.url = score_service_url + REPORT_PATH;
    request->request.headers = {{"User-Agent", REPORT_USER_AGENT}};
    request->request.timeout_seconds = REPORT_TIMEOUT_SECONDS;
    if (!request->start()) request->queue_free();
}

}  // namespace zf
