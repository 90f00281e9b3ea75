// The native frame loop's pacing on the real clock: 300 frames of an empty tree, headless
// without --fast, paced by the timer as a window without vertical sync is. A paced loop
// holds 60 frames a second, so the wall time is 5 s.
//
// Reported: frames_per_second (wall), game_seconds (the frame times handed to the game,
// added up: they should match the wall time), ticks_per_second (fixed ticks over the wall
// time).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/platform/sdl/run_loop.h"
#include "engine/platform/sdl/sdl_backend.h"

namespace zf {
namespace {

constexpr int FRAMES = 300;

struct FrameClock : Node {
    double handed = 0;  // seconds of frame time the game was given
    FrameClock() : Node("FrameClock") { set_process(true); }
    void process(double) override { handed += Engine::instance()->real_delta(); }
};

void BM_PacedFrames(benchmark::State& state) {
    for (auto _ : state) {
        EngineConfig config{.headless = true, .fast = false, .window_width = 720, .window_height = 1280};
        Engine engine(config);
        auto* clock = engine.root().make_child<FrameClock>();
        SdlBackend backend;
        if (!backend.open(config, "pacing", true)) {
            state.SkipWithError("no headless video");
            return;
        }
        RunOptions options;
        options.screenshot_frames = FRAMES;
        options.draw_every_frame = false;
        const auto start = std::chrono::steady_clock::now();
        run_native(engine, backend, options);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["frames_per_second"] = FRAMES / wall;
        state.counters["game_seconds"] = clock->handed;
        state.counters["ticks_per_second"] = static_cast<double>(engine.tick_number()) / wall;
        backend.close();
    }
}
BENCHMARK(BM_PacedFrames)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zf
