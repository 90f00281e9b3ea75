// The game binary driven by an input script, headless, as tests and a person checking a
// build run it: what a run prints, the screenshot it writes and the exit code it ends with.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "support/game_runs.h"
#include "support/temp_dirs.h"

namespace zf {
namespace {

using test::RunResult;

// Runs the binary on a script and hands back its output and exit code. GoogleTest builds a new
// fixture for each test, so folders are not shared between tests; runs within one test share both
// folders and overwrite the same script.json. Across these tests the exit codes tell the outcomes
// apart: 1 for a failed command-line screenshot, 2 for a refused script, 3 for a failed step, and
// otherwise the script's own quit code.
class ScriptedRun : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::TempFolder user;

    // Runs the game headless on the virtual clock with the script; the player's folder is the test's.
    RunResult run(const std::string& script, const std::string& start, std::vector<std::string> extra = {}) {
        const std::string path = folder.file("script.json");
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the game opens it.
        std::ofstream(path) << script;
        // The fixed seed keeps runs repeatable; the arguments of a single test are added after
        // these.
        std::vector<std::string> args{"--headless", "--fast", "--seed", "3", "--start", start, "--input", path};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::run_game(args, user.path());
    }
};

TEST_F(ScriptedRun, TapsWaitsAndScreenshotsEndWithTheScriptsExitCode) {
    const std::string shot = folder.file("gallery.png");
    // The raw string is broken off around the path so that the screenshot lands in the test's
    // folder. Waiting for the text first makes sure there is something to tap.
    const RunResult r = run(R"([{"wait_text": "Normal", "max_frames": 30}, {"tap_text": "Normal"},
        {"drag": [360, 1100, 360, 900], "frames": 5}, {"screenshot": ")" + shot + R"("}, {"quit": 5}])",
                      "ui-gallery");
    // 5 is none of the codes the game uses for its own failures in these tests, so it can only
    // come from the quit step.
    EXPECT_EQ(r.exit_code, 5) << r.output;
    EXPECT_NE(r.output.find("[Input] wait_text \"Normal\": shown after 1 frames"), std::string::npos) << r.output;
    // The check stops before the coordinates, so moving the button does not break it.
    EXPECT_NE(r.output.find("[Input] tap_text \"Normal\" at "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[Input] screenshot " + shot), std::string::npos) << r.output;
    // Loading the file again proves that a readable picture was written, not just that the log
    // says so.
    const Image image = image_load_file(shot);
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 1280);
}

TEST_F(ScriptedRun, WithoutAScreenshotNothingIsDrawn) {
    const RunResult r = run(R"([{"wait_frames": 30}, {"quit": 0}])", "ui-gallery");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    // The renderer's log line stands in for drawing: a run that needs no picture should not start
    // one.
    EXPECT_EQ(r.output.find("[Render] renderer"), std::string::npos) << r.output;
}

TEST_F(ScriptedRun, AFailingStepEndsTheRunWithExitCodeThree) {
    const RunResult missing = run(R"([{"wait_text": "No such text", "max_frames": 20}, {"quit": 0}])", "ui-gallery");
    // The quit step would have ended the run with 0, so 3 shows that the failing step stopped the
    // script before it. Steps are counted from 1 in the message.
    EXPECT_EQ(missing.exit_code, 3) << missing.output;
    EXPECT_NE(missing.output.find("[Input] step 1 failed: wait_text \"No such text\": not shown within 20 frames"),
              std::string::npos)
        << missing.output;

    const RunResult unwritable = run(R"([{"screenshot": "/nonexistent-folder/shot.png"}, {"quit": 0}])", "ui-gallery");
    EXPECT_EQ(unwritable.exit_code, 3) << unwritable.output;
    EXPECT_NE(unwritable.output.find("[Input] step 1 failed: screenshot /nonexistent-folder/shot.png"),
              std::string::npos)
        << unwritable.output;
}

TEST_F(ScriptedRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The script is empty, so the failure can only come from the command line's own screenshot,
    // and it ends with 1 instead of a failed step's 3.
    const RunResult r = run("[]", "ui-gallery", {"--screenshot", "/nonexistent-folder/shot.png", "--frames", "5"});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("[Render] screenshot failed: /nonexistent-folder/shot.png"), std::string::npos) << r.output;
}

// A device that takes no bytes (as a full disk) fails the write, whichever asked for it.
TEST_F(ScriptedRun, AScreenshotToAFullDeviceFailsTheRun) {
    // On Linux /dev/full opens normally and fails on writing, so this reaches an error that a
    // missing folder, which fails on opening, does not.
    const RunResult asked = run("[]", "ui-gallery", {"--screenshot", "/dev/full", "--frames", "3"});
    EXPECT_EQ(asked.exit_code, 1) << asked.output;
    EXPECT_NE(asked.output.find("[Files] could not write /dev/full: No space left on device"), std::string::npos)
        << asked.output;
    EXPECT_NE(asked.output.find("[Render] screenshot failed: /dev/full"), std::string::npos) << asked.output;
    // The success line must be absent too, or a failed write could be reported both ways.
    EXPECT_EQ(asked.output.find("screenshot written"), std::string::npos) << asked.output;

    // The same device through a script step: the write fails alike, but the run ends as a failed
    // step.
    const RunResult scripted = run(R"([{"screenshot": "/dev/full"}, {"quit": 0}])", "ui-gallery");
    EXPECT_EQ(scripted.exit_code, 3) << scripted.output;
    EXPECT_NE(scripted.output.find("[Input] step 1 failed: screenshot /dev/full: the file could not be written"),
              std::string::npos)
        << scripted.output;
}

// Counts and files past the script's limits are refused at start, before they cost any memory.
TEST_F(ScriptedRun, AHugeDragOrScriptIsRefusedBeforeTheRunStarts) {
    // A billion frames against a limit of 36000. The automation screen is used because its runner
    // prints a banner, whose absence below shows that nothing was started.
    const RunResult drag = run(R"([{"drag": [360, 1100, 360, 900], "frames": 1000000000}])", "automation");
    EXPECT_EQ(drag.exit_code, 2) << drag.output;
    EXPECT_NE(drag.output.find("[Input] script refused: "), std::string::npos) << drag.output;
    EXPECT_NE(drag.output.find("step 1: \"frames\" should be a whole number from 1 to 36000"), std::string::npos)
        << drag.output;
    EXPECT_EQ(drag.output.find("[Zorvan Automation]"), std::string::npos) << "the runner must not have started";

    std::string large = R"([{"wait_frames": 1}])";
    // Pads a valid script with spaces to 1048577 bytes, one over the limit. JSON allows trailing
    // spaces, so size is the only reason left to refuse it.
    large.resize(1024 * 1024 + 1, ' ');
    const RunResult file = run(large, "automation");
    EXPECT_EQ(file.exit_code, 2) << file.output;
    EXPECT_NE(file.output.find("script.json: larger than 1048576 bytes"), std::string::npos) << file.output;
}

TEST_F(ScriptedRun, AMalformedScriptIsRefusedBeforeTheRunStarts) {
    // The first step is valid and the second is not, so the refusal shows that the whole script is
    // checked before any step runs.
    const RunResult r = run(R"([{"wait_frames": 1}, {"tap": "middle"}])", "automation");
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find("[Input] script refused: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("step 2: \"tap\" should be a list of 2 numbers"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[Zorvan Automation]"), std::string::npos) << "the runner must not have started";
}

}  // namespace
}  // namespace zf
