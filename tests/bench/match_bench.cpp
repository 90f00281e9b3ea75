// Match simulation speed, without drawing: ticks per second of a running half, and the wall
// time of a whole match from the intro to its first full-time tick (what a headless --fast
// run spends on the simulation). The target is a whole match under 20 ms.
// BM_MatchFrameRenderHeadlessGL: a busy match frame (goal pop-up, banner, sparks, trails)
// composed and drawn in the headless GLES2 renderer at 720 x 1280, waiting for the GPU.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "match/match_screen.h"
#include "state/global.h"

namespace zf {
namespace {

// An engine on the virtual clock with the Gui and the shared state, its saves in a folder
// of its own, reading the built game root when there is one.
struct MatchBench {
    std::string user_dir;
    std::unique_ptr<Engine> engine;

    MatchBench() {
        log_set_quiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "zf-match-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) user_dir = std::string(made) + "/";
        files_set_user_dir(user_dir);
        const std::string built = std::string(ZF_BUILD_DIR) + "/game/";
        files_set_game_root(std::filesystem::exists(built) ? built : user_dir);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio_init(true);
        rand_seed(7);
        engine = std::make_unique<Engine>(EngineConfig{.headless = true, .fast = true});
        gui_install(*engine);
        gui_set_viewport_size({720, 1280});
        engine->add_global(std::make_unique<Global>());
    }
    ~MatchBench() {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(user_dir, ignored);
        files_set_user_dir({});
        log_set_quiet(false);
    }

    MatchScreen* open_match() {
        if (Node* old = engine->current_screen()) old->set_tick_process(false);
        engine->change_screen_to(make_match_screen(), "match");
        engine->step_frame();
        return dynamic_cast<MatchScreen*>(engine->current_screen());
    }
};

void BM_RunningHalfTicks(benchmark::State& state) {
    MatchBench bench;
    MatchScreen* match = bench.open_match();
    match->added_time_1 = 1000000;  // a half that never ends
    bench.engine->step_frames(61 + 30);
    for (auto _ : state) match->tick(Engine::TICK_SECONDS);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunningHalfTicks);

void BM_WholeMatchHeadlessFast(benchmark::State& state) {
    MatchBench bench;
    long goals = 0, matches = 0;
    for (auto _ : state) {
        MatchScreen* match = bench.open_match();
        match->score_service_url.clear();
        while (match->end_match_timer < 1) bench.engine->step_frame();
        goals += match->score1 + match->score2;
        ++matches;
    }
    state.counters["goals_per_match"] = benchmark::Counter(double(goals) / double(matches));
}
BENCHMARK(BM_WholeMatchHeadlessFast)->Unit(benchmark::kMillisecond);


void BM_MatchFrameRenderHeadlessGL(benchmark::State& state) {
    MatchBench bench;
    SdlBackend backend;
    if (!backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                      "bench")) {
        state.SkipWithError("no headless renderer");
        return;
    }
    MatchScreen* match = bench.open_match();
    match->score_service_url.clear();
    // The busiest moment: just after a goal, pop-up growing, banner in, sparks flying.
    for (int frame = 0; frame < 20000 && match->score1 + match->score2 == 0; ++frame) bench.engine->step_frame();
    bench.engine->step_frames(12);
    DrawList frame;
    for (auto _ : state) {
        compositor().build(bench.engine->root(), frame);
        backend.render(frame, {0, 0, 0, 1});
        backend.finish();
    }
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
    state.SetLabel(backend.renderer_name());
}
BENCHMARK(BM_MatchFrameRenderHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
