// The title screen's busiest frame and the game's start-up.
//
// BM_TitleFrameRenderHeadlessGL: the splash over the whole title (panel revealed, the light
// bar half-way across the logo, all 38 sparks moving), redrawn, composed and drawn in the
// headless GLES2 renderer at 720 x 1280, waiting for the GPU. The target is a median under
// 4 ms. BM_TitleFrameBuildDrawList is the CPU part alone (redraw and compose).
//
// BM_StartupToFirstTitleFrame runs the game itself, `zorvan-futbol --headless --fast --start
// title --frames 1`, from its launch until it has drawn the title's first frame and exited
// (so the figure also holds the shut-down); the target is under 400 ms. Its saves are those
// of an earlier run, as on every start but the first.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "game_bench_world.h"
#include "menu/title_backdrop.h"
#include "menu/title_screen.h"

extern char** environ;

namespace zf {
namespace {

constexpr int SHINE_HALF_WAY_FRAMES = 22;

// The title with everything it ever draws at once on screen.
TitleScreen* open_busiest_title(GameBenchWorld& world) {
    auto* title = dynamic_cast<TitleScreen*>(world.open(make_title_screen(), "title"));
    title->_skip_splash();
    world.engine->step_frames(SHINE_HALF_WAY_FRAMES);
    title->splash_overlay->show();
    title->splash_overlay->set_opacity(0.6f);
    return title;
}

// What changes from frame to frame: the sparks move and the light bar moves on.
void redraw_moving_parts(TitleScreen& title, int frame) {
    title.particle_canvas->step();
    title.set_shine_progress(0.4 + 0.001 * (frame % 100));
}

// Every iteration redraws what moves and composes the frame, then hands it to draw.
template <class Draw>
void time_title_frames(benchmark::State& state, GameBenchWorld& world, Draw draw) {
    TitleScreen* title = open_busiest_title(world);
    DrawList frame;
    int n = 0;
    for (auto _ : state) {
        redraw_moving_parts(*title, ++n);
        compositor().build(world.engine->root(), frame);
        draw(frame);
    }
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
}

void BM_TitleFrameBuildDrawList(benchmark::State& state) {
    GameBenchWorld world;
    time_title_frames(state, world, [](DrawList& frame) { benchmark::DoNotOptimize(frame.vertices.data()); });
}
BENCHMARK(BM_TitleFrameBuildDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TitleFrameRenderHeadlessGL(benchmark::State& state) {
    GameBenchWorld world;
    SdlBackend backend;
    if (!backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                      "bench")) {
        state.SkipWithError("no headless renderer");
        return;
    }
    time_title_frames(state, world, [&backend](DrawList& frame) {
        backend.render(frame, {0, 0, 0, 1});
        backend.finish();
    });
    state.SetLabel(backend.renderer_name());
}
BENCHMARK(BM_TitleFrameRenderHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Runs the game with the arguments and the player's folder; false when it did not exit 0.
bool run_game(const std::vector<std::string>& args, const std::string& user_dir) {
    const std::string program = std::string(ZF_BUILD_DIR) + "/app/zorvan-futbol";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env_text{"ZF_USER_DIR=" + user_dir, "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstTitleFrame(benchmark::State& state) {
    GameBenchWorld world;  // only for its player's folder
    // A headless run draws only the frames it writes, so the first frame is drawn by asking
    // for its picture (the PNG's encoding is counted too).
    const std::vector<std::string> args{"--headless", "--fast", "--start", "title", "--frames", "1",
                                        "--screenshot", world.user_dir + "first-frame.png"};
    if (!run_game(args, world.user_dir)) {  // the first start writes the saves
        state.SkipWithError("the game did not run (build the app first)");
        return;
    }
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!run_game(args, world.user_dir)) state.SkipWithError("the game failed");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(BM_StartupToFirstTitleFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
