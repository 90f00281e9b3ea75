// Two copies of the game binary on one player's folder, headless: the first holds the folder,
// the second runs but saves nothing and says so, and the lock goes when the first copy dies.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/data/json.h"
#include "support/game_runs.h"
#include "support/temp_dirs.h"

namespace zf {
namespace {

constexpr const char* IN_USE_LINE = "is in use by another copy of the game: this copy runs without saving.";
constexpr const char* NOT_SAVED_LINE =
    "[Global] Not saved: progression.json belongs to the other copy of the game that is using this player's folder.";

class TwoCopies : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::TempFolder user;

    std::string script(const std::string& name, const std::string& steps) const {
        const std::string path = folder.file(name);
        std::ofstream(path) << steps;
        return path;
    }
    std::string progression() const {
        std::ifstream in(user.file("progression.json"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    Value stored_profile() const { return json_parse(json_parse(progression()).value["payload"].as_string()).value; }

    // A copy that spins the day's free wheel spin from the shop, then quits; its output.
    std::string spin_the_wheel() const {
        const std::string steps = script("spin.json", R"([{"wait_frames": 30}, {"key": "Right"}, {"wait_frames": 30},
            {"tap_text": "Lucky Wheel"}, {"wait_text": "FREE SPIN"}, {"tap_text": "FREE SPIN"}, {"wait_frames": 10},
            {"quit": 0}])");
        const test::RunResult run =
            test::run_game({"--headless", "--fast", "--seed", "3", "--start", "main_menu", "--input", steps}, user.path());
        EXPECT_EQ(run.exit_code, 0) << run.output;
        return run.output;
    }
};

// The first copy idles in the menu on the real clock; its output comes through a pipe.
struct IdleCopy {
    pid_t pid = -1;
    int output = -1;

    IdleCopy(const std::string& binary, const std::string& user_dir, const std::string& steps) {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(pipe_ends[1], STDOUT_FILENO);
            ::dup2(pipe_ends[1], STDERR_FILENO);
            ::setenv("ZF_USER_DIR", user_dir.c_str(), 1);
            ::execl(binary.c_str(), binary.c_str(), "--headless", "--seed", "3", "--start", "main_menu", "--input",
                    steps.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe_ends[1]);
        output = pipe_ends[0];
    }
    ~IdleCopy() {
        kill();
        if (output >= 0) ::close(output);
    }
    // What it printed until a line holding the text, or until ten seconds have passed.
    std::string read_until(const std::string& text) {
        std::string seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seen.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{output, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            char buffer[1024];
            const ssize_t got = ::read(output, buffer, sizeof buffer);
            if (got <= 0) break;
            seen.append(buffer, static_cast<size_t>(got));
        }
        return seen;
    }
    void kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

TEST_F(TwoCopies, TheSecondCopySavesNothingAndTheLockGoesWithTheFirst) {
    std::ofstream(user.file("progression.json")) << R"({"current_lang":"ENG"})";
    // Twenty seconds of menu, far longer than the test needs it.
    IdleCopy first(test::game_binary(), user.path(), script("idle.json", R"([{"wait_frames": 1200}, {"quit": 0}])"));
    ASSERT_GT(first.pid, 0);
    // Its first input step runs in its first frame, after the start-up took the folder.
    const std::string first_output = first.read_until("[Input] wait_frames 1200");
    ASSERT_NE(first_output.find("[Input] wait_frames 1200"), std::string::npos) << first_output;
    EXPECT_EQ(first_output.find(IN_USE_LINE), std::string::npos) << first_output;
    const std::string before = progression();
    ASSERT_EQ(stored_profile()["lucky_wheel_free_spins_used"], 0);

    const std::string second = spin_the_wheel();
    EXPECT_NE(second.find("[Global] The player's folder " + user.path() + " " + IN_USE_LINE), std::string::npos)
        << second;
    EXPECT_NE(second.find(NOT_SAVED_LINE), std::string::npos) << second;
    EXPECT_NE(second.find("[Input] tap_text \"FREE SPIN\""), std::string::npos) << "the second copy played on";
    EXPECT_EQ(progression(), before) << "the first copy's file is untouched";

    first.kill();  // as a crash would end it: the lock goes with the process
    const std::string third = spin_the_wheel();
    EXPECT_EQ(third.find(IN_USE_LINE), std::string::npos) << third;
    const Value stored = stored_profile();
    EXPECT_EQ(stored["lucky_wheel_free_spins_used"], 1);
    EXPECT_GT(stored["ad_credits"].as_int(), 0);
}

}  // namespace
}  // namespace zf
