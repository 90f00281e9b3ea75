// The statistics and shop pages of the main menu at 720 x 1280:
//   BM_StatsPageBuildFromHundredMatches  building the statistics page from a full history of
//                                        100 matches and laying it out (the CPU part of every
//                                        visit of the tab);
//   BM_StatsPageFrameHeadlessGL,         one frame of the menu showing that page (or the shop
//   BM_ShopPageFrameHeadlessGL           with its skins, hats and quests) in the headless GLES2
//                                        renderer: layout, compose, submit and the GPU's finish.
#include <benchmark/benchmark.h>


#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "game_bench_world.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {
namespace {

// A full history: 100 matches, most of them the favourite's, with cards.
ValueList hundred_matches() {
    const char* teams[] = {"GALATA FK", "FENER FK", "KARTAL SK", "BORDO FK", "ARJANTİN"};
    ValueList history;
    for (int i = 0; i < 100; ++i) {
        history.push_back(ValueMap{{"home", teams[i % 5]},
                                   {"away", teams[(i * 3 + 1) % 5]},
                                   {"home_score", i % 4},
                                   {"away_score", (i * 7) % 5},
                                   {"home_yellow", i % 3},
                                   {"away_red", i % 2}});
    }
    return history;
}

// The menu on screen over that history, each frame drawn and finished by the headless
// renderer once `drawing` is on; the player's folder is a scratch folder of its own.
struct PagesBench : GameBenchWorld {
    SdlBackend backend;
    DrawList frame;
    bool drawing = false;
    MainMenu* menu = nullptr;

    PagesBench() {
        engine->draw_pass = [this] {
            compositor().build(engine->root(), frame);
            if (!drawing) return;
            backend.render(frame, {0, 0, 0, 1});
            backend.finish();
        };
        menu = dynamic_cast<MainMenu*>(open(make_main_menu(), MainMenu::SCREEN_PATH));
        engine->step_frames(2);
        global().favorite_team = "GALATA FK";
        global().match_history = hundred_matches();
    }
    ~PagesBench() {
        engine.reset();  // before the renderer it draws with
        backend.close();
    }
    // Shows a tab and lets its fade finish; false when no headless renderer is there.
    bool show_drawn(int tab) {
        drawing = backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                               "bench");
        menu->_switch_tab(tab, true);
        engine->step_frames(30);
        return drawing;
    }
};

void BM_StatsPageBuildFromHundredMatches(benchmark::State& state) {
    PagesBench bench;
    for (auto _ : state) {
        std::unique_ptr<Control> page = bench.menu->_build_stats_tab();
        page->set_size(gui_viewport_size());
        page->layout_now();
        benchmark::DoNotOptimize(page.get());
        bench.menu->ui_labels.clear();
    }
}

void frames_in_headless_gl(benchmark::State& state, int tab) {
    PagesBench bench;
    if (!bench.show_drawn(tab)) return state.SkipWithError("no headless renderer");
    for (auto _ : state) bench.engine->step_frame();
    state.counters["vertices"] = double(bench.frame.vertices.size());
    state.counters["commands"] = double(bench.frame.commands.size());
    state.SetLabel(bench.backend.renderer_name());
}

void BM_StatsPageFrameHeadlessGL(benchmark::State& state) { frames_in_headless_gl(state, 0); }
void BM_ShopPageFrameHeadlessGL(benchmark::State& state) { frames_in_headless_gl(state, 2); }

BENCHMARK(BM_StatsPageBuildFromHundredMatches)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StatsPageFrameHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShopPageFrameHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
