// Match simulation speed, without drawing: ticks per second of a running half, and the wall
// time of a whole match from the intro to its first full-time tick (what a headless --fast
// run spends on the simulation). The target is a whole match under 20 ms.
// BM_MatchFrameRenderHeadlessGL: a busy match frame (goal pop-up, banner, sparks, trails)
// composed and drawn in the headless GLES2 renderer at 720 x 1280, waiting for the GPU.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "game_bench_world.h"
#include "match/match_screen.h"

namespace zf {
namespace {

// The match screen in a bench world.
struct MatchBench : GameBenchWorld {
    MatchScreen* open_match() { return dynamic_cast<MatchScreen*>(open(make_match_screen(), "match")); }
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
