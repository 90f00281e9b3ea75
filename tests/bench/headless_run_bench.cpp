// Headless runs of the real game binary, whole processes from start to exit, as CI and the
// runners' users start them: --headless --fast, its saves in a folder of its own.
//
// BM_HeadlessAutomationRun: one automation match; real_time_factor is the match's
//   elapsed_time (from the result file) over the wall time (target: at least 300).
// BM_HeadlessTestRunnerRun: the test runner's ten matches (target: under 2 s of wall time,
//   with cpu_per_wall under 1.5).
// BM_HeadlessStartToFirstTick: a run that quits in the frame of the match's first tick
//   (start-up, one set-up frame, one tick, and the exit).
// Wall time is the manual time; cpu_per_wall counts the process's user and system time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/data/json.h"

extern char** environ;

namespace zf {
namespace {

const std::string GAME = std::string(ZF_BUILD_DIR) + "/app/zorvan-futbol";
const std::string GAME_ROOT = std::string(ZF_BUILD_DIR) + "/game/";

struct ProcessTimes {
    double wall = 0;  // seconds
    double cpu = 0;   // user and system, seconds
    bool ok = false;  // exited with 0
};

// A scratch folder for the runs' saves, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zf-run-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// Runs the game with the arguments, its output thrown away, and times the whole process.
ProcessTimes run_game(const std::vector<std::string>& args, const std::string& user_dir) {
    std::vector<std::string> env_text{"ZF_USER_DIR=" + user_dir};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("ZF_USER_DIR=")) env_text.emplace_back(*e);
    std::vector<char*> env, argv{const_cast<char*>(GAME.c_str())};
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::vector<std::string> arg_text = args;
    for (std::string& a : arg_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ProcessTimes times;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, GAME.c_str(), &quiet, nullptr, argv.data(), env.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        times.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&quiet);
    return times;
}

// Runs the game once a benchmark iteration and reports wall time, CPU per wall time and
// what `per_run` adds.
template <class PerRun>
void bench_runs(benchmark::State& state, const std::vector<std::string>& args, PerRun per_run) {
    ScratchFolder user;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        const ProcessTimes t = run_game(args, user.path);
        if (!t.ok) {
            state.SkipWithError("the game did not exit with 0 (is it built, with its game root?)");
            return;
        }
        state.SetIterationTime(t.wall);
        wall += t.wall;
        cpu += t.cpu;
        per_run(state, t);
    }
    state.counters["cpu_per_wall"] = cpu / wall;
}

void BM_HeadlessAutomationRun(benchmark::State& state) {
    double factor_sum = 0;
    bench_runs(state, {"--headless", "--fast", "--seed", "1", "--start", "automation"},
               [&](benchmark::State&, const ProcessTimes& t) {
                   std::ifstream file(GAME_ROOT + "tools/automation_result.json");
                   const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
                   factor_sum += json_parse(text).value["elapsed_time"].as_real() / t.wall;
               });
    state.counters["real_time_factor"] = benchmark::Counter(factor_sum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessAutomationRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_HeadlessTestRunnerRun(benchmark::State& state) {
    bench_runs(state, {"--headless", "--fast", "--seed", "1", "--start", "test-runner"},
               [](benchmark::State&, const ProcessTimes&) {});
}
BENCHMARK(BM_HeadlessTestRunnerRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_HeadlessStartToFirstTick(benchmark::State& state) {
    // Frame 1 sets the runner and its match up; frame 2 runs the first tick and quits.
    ScratchFolder scripts;
    const std::string script = scripts.path + "/first_tick.json";
    std::ofstream(script) << R"([{"wait_frames": 1}, {"quit": 0}])";
    bench_runs(state, {"--headless", "--fast", "--seed", "1", "--start", "automation", "--input", script},
               [](benchmark::State&, const ProcessTimes&) {});
}
BENCHMARK(BM_HeadlessStartToFirstTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace zf
