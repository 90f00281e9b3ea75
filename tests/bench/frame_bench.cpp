// Frame cost in the headless OpenGL renderer: 2,000 mixed primitives and 100 text labels at
// 720 x 1280. BM_FrameBuildDrawList is the CPU time to record the draw list alone;
// BM_FrameRenderHeadlessGL builds and submits it and waits for the GPU to finish.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace zf {
namespace {

// Measures a fixed synthetic frame twice: recorded only, and recorded, rendered and finished. Both
// benchmarks call build_scene, which derives positions, colours and sizes from the loop index, so
// their draw lists describe the same scene. The font sits in a function-level static, loaded on
// the first call and shared by later benchmarks and repetitions. Each benchmark builds the scene
// once before its timed loop, keeping first-use work out of the result.
std::shared_ptr<Font> bench_font() {
    static auto font = font_load({std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    return font;
}

// 2,000 primitives in the mix the match and menus use, plus 100 labels.
void build_scene(DrawList& dl, const Font& font) {
    // Clearing here lets callers rebuild into the same list without the scene piling up.
    dl.clear();
    dl.add_gradient_rect({0, 0, 720, 1280}, Color::hex("#16324f"), Color::hex("#0b1320"));
    for (int i = 0; i < 2000; ++i) {
        // The remainders scatter the shapes while keeping x in 10 to 709 and y in 10 to 1269. For
        // i = 20 that is (50, 1070), and 20 % 8 = 4 draws a filled rectangle.
        float x = static_cast<float>((i * 37) % 700 + 10), y = static_cast<float>((i * 53) % 1260 + 10);
        Color c = Color::rgba8((i * 40) % 255, (i * 90) % 255, (i * 150) % 255, 220);
        switch (i % 8) {
            case 0: dl.add_disc({x, y}, 12, c); break;
            case 1: dl.add_arc({x, y}, 20, 0, TAU, 48, c, 2.2f, true); break;
            case 2: dl.add_arc({x, y}, 16, 0, PI, 24, c, 4, true); break;
            case 3: dl.add_line({x, y}, {x + 40, y + 12}, c, 1.5f, true); break;
            case 4: dl.add_rect_filled({x, y, 30, 18}, c); break;
            case 5: {
                const Vec2 pts[] = {{x, y}, {x + 20, y + 30}, {x + 40, y}, {x + 60, y + 30}};
                dl.add_polyline(pts, c, 3, false, true);
                break;
            }
            case 6: {
                const Vec2 pts[] = {{x, y}, {x + 30, y}, {x + 30, y + 10}, {x + 10, y + 10}, {x + 10, y + 30}, {x, y + 30}};
                dl.add_polygon(pts, c);
                break;
            }
            default: dl.add_rect_outline({x, y, 24, 24}, c, 1); break;
        }
    }
    for (int i = 0; i < 100; ++i) {
        // Sizes run from 20 to 59 in whole steps, so the 100 labels use 40 different sizes of the
        // same text. Label 7 has size 29.
        float size = 20.0f + static_cast<float>((i * 7) % 40);
        font.draw(dl, {static_cast<float>((i * 61) % 600), static_cast<float>(30 + (i * 97) % 1240)}, "GALATA FK 2 - 1",
                  size, {1, 1, 1, 1});
    }
}

void BM_FrameBuildDrawList(benchmark::State& state) {
    auto font = bench_font();
    DrawList dl;
    build_scene(dl, *font);  // warms the glyph atlas
    for (auto _ : state) {
        build_scene(dl, *font);
        benchmark::DoNotOptimize(dl.vertices.data());
    }
    // Every build records the same scene, so the last one stands for all iterations.
    state.counters["vertices"] = static_cast<double>(dl.vertices.size());
    state.counters["triangles"] = static_cast<double>(dl.indices.size() / 3);
}
BENCHMARK(BM_FrameBuildDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameRenderHeadlessGL(benchmark::State& state) {
    EngineConfig config;
    config.headless = true;
    config.window_width = 720;
    config.window_height = 1280;
    SdlBackend backend;
    // Without a renderer the benchmark reports an error and returns before the timed loop.
    if (!backend.open(config, "bench")) {
        state.SkipWithError("no headless renderer");
        return;
    }
    auto font = bench_font();
    DrawList dl;
    build_scene(dl, *font);
    // One untimed frame goes through the renderer first, so the work of a first submission isn't
    // measured.
    backend.render(dl, {0, 0, 0, 1});
    for (auto _ : state) {
        build_scene(dl, *font);
        backend.render(dl, {0, 0, 0, 1});
        // Inside the timed loop, so that each iteration includes the drawing itself and not just
        // handing it over.
        backend.finish();
    }
    state.counters["vertices"] = static_cast<double>(dl.vertices.size());
    state.counters["triangles"] = static_cast<double>(dl.indices.size() / 3);
    state.SetLabel(backend.renderer_name());
}
BENCHMARK(BM_FrameRenderHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
