// The test runner: ten matches, their lines, the total, the average and the verdict, and
// the same lines whatever the frame pacing.
#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "match/match_screen.h"
#include "runner_world.h"
#include "state/content/teams.h"
#include "tools/runners/test_runner.h"

namespace zf::test {
namespace {

// A match is 2,297 to 2,537 ticks at the default length; ten of them and some slack.
constexpr int MAX_FRAMES = 10 * 2600;

TEST(TestRunnerTest, SummaryGivesTheAverageAndTheVerdictOfItsBand) {
    const std::string low =
        "EVALUATION: Gol ortalaması düşük (Öneri: Kale genişliğini veya top hızını artırabilirsiniz).";
    const std::string high = "EVALUATION: Gol ortalaması yüksek (Öneri: Kale genişliğini daraltabilirsiniz).";
    const std::string balanced = "EVALUATION: Gol ortalaması dengeli ve ideal aralıkta (3.0 - 3.8).";
    struct Case {
        int total_goals;
        const char* average;
        const std::string& verdict;
    } cases[] = {{0, "0.0", low},       {29, "2.9", low},  {30, "3.0", balanced}, {34, "3.4", balanced},
                 {38, "3.8", balanced}, {39, "3.9", high}, {123, "12.3", high}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total_goals);
        EXPECT_EQ(test_runner_summary(c.total_goals),
                  (std::vector<std::string>{"=== 10-MATCH SIMULATION COMPLETE ===",
                                            "Total Goals across 10 matches: " + std::to_string(c.total_goals),
                                            std::string("Average Goals per match: ") + c.average, c.verdict}));
    }
    EXPECT_EQ(test_runner_match_line(3, "A", 2, 1, "B"), "Maç 3: A 2 - 1 B (Toplam: 3 gol)");
}

struct RunnerOutput {
    std::vector<std::string> lines;  // the runner's own lines (the others carry a prefix)
    uint64_t frames = 0;
    int exit_code = -1;
    size_t matches_recorded = 0;
};

// Ten matches from a seed; with two_ticks_a_frame every frame runs two ticks, as a slow
// frame in real time does.
RunnerOutput run_test_runner(uint64_t seed, bool two_ticks_a_frame) {
    RunnerWorld world;
    LogCapture log;
    if (two_ticks_a_frame) {
        // Each match's set-up puts the time scale back to 1; frame services run first in a frame.
        Engine& engine = *world.engine;
        engine.frame_services.push_back([&engine] { engine.set_time_scale(2.0); });
    }
    rand_seed(seed);
    world.open_runner<TestRunner>(make_test_runner_screen(), "test-runner");
    EXPECT_TRUE(world.run_until_quit(MAX_FRAMES)) << "the runner never quit";
    RunnerOutput out;
    for (const std::string& line : log.lines)
        if (!line.starts_with("[")) out.lines.push_back(line);
    out.frames = world.engine->frame_number();
    out.exit_code = world.engine->exit_code();
    out.matches_recorded = world.g->match_history.size();
    return out;
}

TEST(TestRunnerTest, PlaysTenWholeMatchesBetweenDifferentTeamsThenSumsThemUp) {
    const RunnerOutput out = run_test_runner(21, false);
    ASSERT_EQ(out.lines.size(), 1u + 10u + 4u);
    EXPECT_EQ(out.lines[0], "Starting 10-Match Goal Simulation...");
    const std::regex result_line(R"(Maç (\d+): (.+) (\d+) - (\d+) (.+) \(Toplam: (\d+) gol\))");
    int total = 0;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(out.lines[i]);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(out.lines[i], m, result_line));
        EXPECT_EQ(std::stoi(m[1]), i);
        EXPECT_NE(find_team(m[2].str()), nullptr);
        EXPECT_NE(find_team(m[5].str()), nullptr);
        EXPECT_NE(m[2].str(), m[5].str()) << "never the same team on both sides";
        EXPECT_EQ(std::stoi(m[6]), std::stoi(m[3]) + std::stoi(m[4]));
        total += std::stoi(m[6]);
    }
    const std::vector<std::string> summary(out.lines.begin() + 11, out.lines.end());
    EXPECT_EQ(summary, test_runner_summary(total));
    EXPECT_EQ(out.exit_code, 0);
    // Every match ran its full length: intro, two halves and half time, nothing cut short.
    EXPECT_GE(out.frames, 10u * 2297);
    EXPECT_LE(out.frames, 10u * 2537 + 20);
    EXPECT_EQ(out.matches_recorded, 0u) << "each match is freed before its full-time work";
}

TEST(TestRunnerTest, FramesThatRunTwoTicksGiveTheSameMatches) {
    const RunnerOutput one = run_test_runner(4, false);
    const RunnerOutput two = run_test_runner(4, true);
    EXPECT_EQ(two.lines, one.lines);
    EXPECT_EQ(two.matches_recorded, 0u);
    EXPECT_LT(two.frames, one.frames * 3 / 4) << "the second run really ran two ticks a frame";
}

}  // namespace
}  // namespace zf::test
