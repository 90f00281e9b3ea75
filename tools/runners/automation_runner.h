// The automation runner: an entry screen ("--start automation") that plays exactly one
// match without the menu and quits.
//
// At start-up it reads tools/automation_config.json under the game root (automation_config.h),
// prepares the shared state for the configured pairing (teams, squads, language, quiet menu
// music, match length 1, no hat, a random theme), places a match screen inside itself and
// gives both balls a random skin. Every frame it watches the match: in golden-goal mode the
// first goal seen at or after 18 s forces full time; the run finishes 132 ticks into full
// time, or when the safety limit passes. Finishing prints the summary, writes
// tools/automation_result.json (compact, keys sorted) and quits with exit code 0, or with
// 1 and a console line when the result file could not be written.
//
// elapsed_time is summed from the frame times, so a --fast run on the virtual clock reports
// the same seconds as a run in real time. What the runner sets in the shared state is never
// put back; a match that reaches full time saves it with the match record.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/data/value.h"
#include "match/match_types.h"
#include "tools/runners/automation_config.h"

namespace zf {

class MatchScreen;

inline constexpr std::string_view AUTOMATION_RESULT_PATH = "tools/automation_result.json";

// What the summary and the result file say about the match.
struct AutomationOutcome {
    int home_score = 0;
    int away_score = 0;
    bool is_comeback = false;
    std::vector<std::string> scorers_home;  // scorers of team 1's goals, in order
    std::vector<std::string> scorers_away;  // every other goal's scorer
    std::vector<GoalEvent> goal_events;
};

// The outcome of a match so far; all empty without a match.
AutomationOutcome automation_outcome(const MatchScreen* match);

// The result file's object.
Value automation_result(const AutomationOutcome& outcome, const std::string& home_team,
                        const std::string& away_team, double elapsed_time);

class AutomationRunner : public Node {
public:
    static constexpr double GOLDEN_GOAL_AFTER_SECONDS = 18.0;
    static constexpr int FULL_TIME_WAIT_TICKS = 132;  // 2.2 s of full time at 60 ticks a second

    AutomationRunner();

    std::string config_path{AUTOMATION_CONFIG_PATH};  // under the game root
    Handle<MatchScreen> pitch_inst;
    std::string match_mode = "regular";
    double max_seconds = 45.0;
    double elapsed_time = 0.0;
    bool is_quitting = false;

    // Start-up: reads the configuration, prepares the shared state, places the match.
    void ready() override;
    // The watch: time, golden goal, end of the run.
    void process(double dt) override;
    // Prints the summary, writes the result file and quits.
    void _finish_match(const std::string& reason);

private:
    // elapsed_time is summed with a running correction (Neumaier), so n frames of 1/60 s
    // reach n/60 exactly and the 18 s and limit checks fire on the frame they name.
    double elapsed_sum_ = 0.0;
    double elapsed_carry_ = 0.0;

    void add_frame_time(double dt);
    // squads: the configured ones, home then away.
    void prepare_shared_state(const AutomationConfig& config, const std::array<ValueMap, 2>& squads);
    void place_match(const std::array<ValueMap, 2>& squads);
    bool write_result(const AutomationOutcome& outcome);
};

// The runner as a screen (registered as "automation").
std::unique_ptr<Node> make_automation_runner_screen();

}  // namespace zf
