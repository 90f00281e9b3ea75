// The test runner: ten matches between random teams, their results and the goal average.
#include "tools/runners/test_runner.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/value.h"
#include "engine/platform/random.h"
#include "match/match_screen.h"
#include "state/content/teams.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr double BAND_LOW = 3.0;
constexpr double BAND_HIGH = 3.8;

const std::string& random_team_name() {
    const std::vector<TeamRecord>& all = teams();
    return all[rand_int(0, static_cast<int64_t>(all.size()) - 1)].name;
}

}  // namespace

std::string test_runner_match_line(int match_number, const std::string& home, int home_score, int away_score,
                                   const std::string& away) {
    return "Maç " + std::to_string(match_number) + ": " + home + " " + std::to_string(home_score) + " - " +
           std::to_string(away_score) + " " + away + " (Toplam: " + std::to_string(home_score + away_score) +
           " gol)";
}

std::string test_runner_verdict(double average) {
    if (average < BAND_LOW)
        return "EVALUATION: Gol ortalaması düşük (Öneri: Kale genişliğini veya top hızını artırabilirsiniz).";
    if (average > BAND_HIGH) return "EVALUATION: Gol ortalaması yüksek (Öneri: Kale genişliğini daraltabilirsiniz).";
    return "EVALUATION: Gol ortalaması dengeli ve ideal aralıkta (3.0 - 3.8).";
}

std::vector<std::string> test_runner_summary(int total_goals) {
    const double average = static_cast<double>(total_goals) / TestRunner::MATCH_COUNT;
    return {
        "=== 10-MATCH SIMULATION COMPLETE ===",
        "Total Goals across 10 matches: " + std::to_string(total_goals),
        "Average Goals per match: " + real_to_plain_text(average),
        test_runner_verdict(average),
    };
}

TestRunner::TestRunner() : Node("TestRunner") {}

std::unique_ptr<Node> make_test_runner_screen() { return std::make_unique<TestRunner>(); }

void TestRunner::ready() {
    log_line("Starting 10-Match Goal Simulation...");
    engine()->set_time_scale(START_TIME_SCALE);
    start_match();
}

void TestRunner::start_match() {
    if (matches_done >= matches_to_simulate) {
        for (const std::string& line : test_runner_summary(total_goals)) log_line(line);
        engine()->quit(0);
        return;
    }
    auto match = std::make_unique<MatchScreen>();
    current_match_home = random_team_name();
    do {
        current_match_away = random_team_name();
    } while (current_match_away == current_match_home);
    Global& g = global();
    g.home_team_name = current_match_home;
    g.away_team_name = current_match_away;
    current_pitch = add_child(std::move(match));  // its set-up runs now, with this pairing
}

void TestRunner::tick(double) {
    // When a frame runs several ticks, the ones after full time began would reach the match
    // before the watch sees it (and run its full-time work, and draw random numbers). Holding
    // the match here makes every run see the same matches whatever the frame pacing.
    MatchScreen* match = current_pitch.get();
    if (match && match->state == MatchState::FULLTIME) match->set_tick_process(false);
}

void TestRunner::process(double) {
    MatchScreen* match = current_pitch.get();
    if (!match || match->state != MatchState::FULLTIME) return;
    const int goals = match->score1 + match->score2;
    total_goals += goals;
    ++matches_done;
    log_line(test_runner_match_line(matches_done, current_match_home, match->score1, match->score2,
                                    current_match_away));
    match->queue_free();
    current_pitch = {};
    start_match();
}

}  // namespace zf
