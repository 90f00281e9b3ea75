// The test runner: an entry screen ("--start test-runner") for tuning the match. It plays
// ten matches one after the other between randomly drawn teams, each shown on screen as it
// plays, prints every result, then the total, the average goals per match and a verdict on
// whether the average lies in the wanted band of 3.0 to 3.8; then it quits.
//
// The matches use whatever settings the shared state loaded at start-up. Each match is held
// as the runner's child and freed in the first frame in which it shows full time, before its
// full-time work (record, quests, saving, report) runs, so tuning runs leave the player's
// history alone. The lines carry no prefix.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zf {

class MatchScreen;

// "Maç 3: A 2 - 1 B (Toplam: 3 gol)".
std::string test_runner_match_line(int match_number, const std::string& home, int home_score, int away_score,
                                   const std::string& away);

// The verdict line on an average; 3.0 and 3.8 themselves are in the band.
std::string test_runner_verdict(double average);

// The summary after the tenth match: banner, total, average and verdict.
std::vector<std::string> test_runner_summary(int total_goals);

class TestRunner : public Node {
public:
    static constexpr int MATCH_COUNT = 10;
    static constexpr double START_TIME_SCALE = 100.0;  // each match's set-up puts it back to 1

    TestRunner();

    int matches_to_simulate = MATCH_COUNT;
    int matches_done = 0;
    int total_goals = 0;
    Handle<MatchScreen> current_pitch;
    std::string current_match_home;
    std::string current_match_away;

    void ready() override;
    // Keeps a match that reached full time from ticking on until the frame watch reads it.
    void tick(double dt) override;
    // The watch: a match at full time is counted, printed and replaced by the next.
    void process(double dt) override;
    // Starts the next match, or prints the summary and quits after the last.
    void start_match();
};

// The runner as a screen (registered as "test-runner").
std::unique_ptr<Node> make_test_runner_screen();

}  // namespace zf
