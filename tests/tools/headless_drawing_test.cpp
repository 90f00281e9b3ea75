// A headless run that draws nothing gives the same outputs as one that draws every frame:
// the automation result file and the test runner's lines, for the same seed, through the
// real backend and run loop hooks.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdl/run_loop.h"
#include "runner_world.h"
#include "tools/runners/automation_runner.h"
#include "tools/runners/test_runner.h"

namespace zf::test {
namespace {

struct Outputs {
    std::optional<std::string> result;  // the automation result file
    std::vector<std::string> lines;     // every console line but the renderer's
    int exit_code = -1;
    bool drew = false;                  // the renderer opened
};


// Runs a runner screen until it quits, drawing every frame or only what is looked at (nothing).
// The window is small: what is drawn does not depend on its pixels, only on layout.
Outputs run(bool draw_every_frame, const std::function<void(RunnerWorld&)>& start) {
    RunnerWorld world;
    SdlBackend backend;
    EngineConfig config{.headless = true, .fast = true, .window_width = 180, .window_height = 320};
    Outputs out;
    if (!backend.open(config, "drawing", !draw_every_frame)) return out;
    RunOptions options;
    options.draw_every_frame = draw_every_frame;
    LogCapture log;
    connect_backend(*world.engine, backend, options);
    rand_seed(10);
    start(world);
    EXPECT_TRUE(world.run_until_quit(12000)) << "the runner never quit";
    out.result = world.read_root_file(AUTOMATION_RESULT_PATH);
    for (const std::string& line : log.lines)
        if (!line.starts_with("[Render] ")) out.lines.push_back(line);
    out.exit_code = world.engine->exit_code();
    out.drew = !backend.renderer_name().empty();
    backend.close();
    return out;
}

void expect_same(const Outputs& drawn, const Outputs& undrawn) {
    if (!drawn.drew) GTEST_SKIP() << "no headless renderer here";
    EXPECT_FALSE(undrawn.drew) << "a run that draws nothing opened the renderer";
    EXPECT_EQ(drawn.exit_code, undrawn.exit_code);
    EXPECT_EQ(drawn.result, undrawn.result);
    EXPECT_EQ(drawn.lines, undrawn.lines);
}

TEST(HeadlessDrawing, AutomationResultIsTheSameWithAndWithoutDrawing) {
    // A limit of 20 s plays the first half's goals, cards and sparks, then ends the run.
    const auto automation = [](RunnerWorld& world) {
        world.write_root_file(AUTOMATION_CONFIG_PATH, R"({"home_team":"TÜRKİYE","max_seconds":20})");
        world.open_runner<AutomationRunner>(make_automation_runner_screen(), "automation");
    };
    const Outputs drawn = run(true, automation);
    const Outputs undrawn = run(false, automation);
    expect_same(drawn, undrawn);
    ASSERT_TRUE(undrawn.result);
    EXPECT_NE(undrawn.result->find("\"scorer\""), std::string::npos) << "seed 10 should give goals: pick another";
}

TEST(HeadlessDrawing, TestRunnerLinesAreTheSameWithAndWithoutDrawing) {
    // Two short matches stand for ten.
    const auto test_runner = [](RunnerWorld& world) {
        world.g->match_duration = 0;
        auto* runner = world.open_runner<TestRunner>(make_test_runner_screen(), "test-runner");
        runner->matches_to_simulate = 2;
    };
    const Outputs drawn = run(true, test_runner);
    const Outputs undrawn = run(false, test_runner);
    expect_same(drawn, undrawn);
    EXPECT_EQ(std::count_if(undrawn.lines.begin(), undrawn.lines.end(),
                            [](const std::string& line) { return line.starts_with("Maç "); }),
              2);
}

}  // namespace
}  // namespace zf::test
