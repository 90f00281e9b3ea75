// The game's command line: what the parser takes and refuses, what the binary does with a
// refused one, and that a seed makes a run repeat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/game_runs.h"
#include "support/temp_dirs.h"

namespace zf {
namespace {

using test::RunResult;
using test::run_game;

// Each case goes through the parser directly and then through the real binary, so the reason, the
// printed line and the exit code are checked against the same table.
TEST(CommandLine, RefusesABadArgumentWithItsReasonAndExitCodeTwo) {
    // The numeric cases sit on the edges: 2147483648 is one past the largest 32-bit int, and the
    // twenty nines exceed the largest 64-bit unsigned value, 18446744073709551615. A flag at the
    // end of the line has no value to take, which gives a different reason from a bad value.
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--frames", "0"}, "--frames takes a count from 1 to 2147483647"},
        {{"--frames", "-3"}, "--frames takes a count from 1 to 2147483647"},
        {{"--frames", "2147483648"}, "--frames takes a count from 1 to 2147483647"},
        {{"--frames", "12x"}, "--frames takes a count from 1 to 2147483647"},
        {{"--screenshot", "a.png", "--frames"}, "--frames needs a value"},
        {{"--seed", "seven"}, "--seed takes a whole number, not 'seven'"},
        {{"--seed", ""}, "--seed takes a whole number, not ''"},
        {{"--seed", "99999999999999999999"}, "--seed takes a whole number, not '99999999999999999999'"},
        {{"--headless", "--seed"}, "--seed needs a value"},
        {{"--root"}, "--root needs a value"},
        {{"--start"}, "--start needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--input"}, "--input needs a value"},
        {{"--window"}, "unknown argument: --window"},
        {{"--headless", "fast"}, "unknown argument: fast"},
    };
    // Shared by all the runs, so the single check after the loop covers every case.
    test::TempFolder user;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_FALSE(parse_command_line(c.args, error));
        EXPECT_EQ(error, c.reason);
        const RunResult run = run_game(c.args, user.path());
        EXPECT_EQ(run.exit_code, 2);
        // Compared whole, so a refused run may print nothing beyond this one line.
        EXPECT_EQ(run.output, "zorvan-futbol: " + c.reason + "\n");
    }
    EXPECT_TRUE(user.file_names().empty()) << "a refused command line touches no save";
}

// The table covers flags and numbers together with their defaults; arguments that carry plain text
// are checked in one call at the end.
TEST(CommandLine, TakesEveryArgumentItKnows) {
    // The row without arguments gives the defaults, and the others show what each argument shifts.
    // A frame count of 0 means none was asked for, a screenshot alone makes it 1, and an explicit
    // 120 stays 120. The separate seeded flag tells "--seed 0" from no seed, as both leave the
    // seed at 0.
    struct Case {
        std::vector<std::string> args;
        bool headless, fast, seeded;
        uint64_t seed;
        int frames, width;
        bool draw_every_frame;
    } cases[] = {
        {{}, false, false, false, 0, 0, 450, true},
        {{"--seed", "42"}, false, false, true, 42, 0, 450, true},
        {{"--seed", "0"}, false, false, true, 0, 0, 450, true},  // seeded, though with nought
        {{"--headless", "--fast"}, true, true, false, 0, 0, 720, false},
        {{"--frames", "1"}, false, false, false, 0, 1, 450, true},
        {{"--frames", "2147483647"}, false, false, false, 0, 2147483647, 450, true},
        {{"--screenshot", "a.png"}, false, false, false, 0, 1, 450, true},  // the first frame
        {{"--frames", "120", "--screenshot", "a.png", "--seed", "7"}, false, false, true, 7, 120, 450, true},
    };
    for (const Case& c : cases) {
        std::string args;
        for (const std::string& a : c.args) args += a + " ";
        SCOPED_TRACE(args);
        std::string error;
        const std::optional<CommandLine> cl = parse_command_line(c.args, error);
        // An assertion, not an expectation, because the lines below dereference the result.
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->engine.headless, c.headless);
        EXPECT_EQ(cl->engine.fast, c.fast);
        EXPECT_EQ(cl->engine.seeded, c.seeded);
        EXPECT_EQ(cl->engine.seed, c.seed);
        EXPECT_EQ(cl->run.screenshot_frames, c.frames);
        EXPECT_EQ(cl->engine.window_width, c.width);
        EXPECT_EQ(cl->run.draw_every_frame, c.draw_every_frame);
    }
    std::string error;
    const std::optional<CommandLine> cl = parse_command_line(
        {"--root", "/games/zf", "--start", "automation", "--input", "steps.json", "--screenshot", "shot.png"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->engine.root, "/games/zf");
    EXPECT_EQ(cl->start, "automation");
    EXPECT_EQ(cl->input_path, "steps.json");
    EXPECT_EQ(cl->run.screenshot_path, "shot.png");
}

// Ten matches between random teams, each in a player's folder of its own: what they print.
RunResult seeded_test_run(const std::string& seed) {
    // A new folder for each call, so that saves from one run cannot influence the next and only
    // the seed differs.
    test::TempFolder user;
    return run_game({"--headless", "--fast", "--seed", seed, "--start", "test-runner"}, user.path());
}

TEST(CommandLine, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    const RunResult first = seeded_test_run("11");
    // Stops here on failure, since two runs that broke in the same way would also print the same
    // text.
    ASSERT_EQ(first.exit_code, 0) << first.output;
    // The line of the tenth match shows that the run got through the matches, so the comparison
    // below covers real play.
    ASSERT_NE(first.output.find("Maç 10: "), std::string::npos) << first.output;
    const RunResult again = seeded_test_run("11");
    EXPECT_EQ(again.exit_code, 0);
    // The whole output is compared, so printing a clock time or the folder's path in this mode
    // would break the test.
    EXPECT_EQ(again.output, first.output);
    const RunResult other = seeded_test_run("12");
    EXPECT_EQ(other.exit_code, 0);
    // Guards against a seed that is accepted but ignored, which the repeat above would not notice.
    EXPECT_NE(other.output, first.output);
}

}  // namespace
}  // namespace zf
