// The statistics and shop pages: the CPU time to build the statistics page from a full
// history of 100 matches, and one frame of each page at 720 x 1280 in the headless GLES2
// renderer (layout, draw list and drawing, waiting for the GPU to finish).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "state/content/themes.h"
#include "state/global.h"

namespace zf {
namespace {

const std::string GAME_ROOT = std::string(ZF_BUILD_DIR) + "/game/";

// A main menu over a shared state holding 100 matches, the favourite among them, and the
// day's quests; the user folder is a scratch folder of the benchmark's own.
struct MenuPages {
    Engine engine{EngineConfig{.headless = true, .fast = true}};
    DrawList frame;
    Global* g = nullptr;
    MainMenu* menu = nullptr;
    std::string user = std::string(ZF_BUILD_DIR) + "/bench-user/";

    MenuPages() {
        log_set_quiet(true);
        audio_init(true);
        files_set_user_dir(user);
        files_set_game_root(GAME_ROOT);
        gui_install(engine);
        gui_set_viewport_size({720, 1280});
        ui_set_default_font({GAME_ROOT + "Teko-Bold.ttf", GAME_ROOT + "DejaVuSans-Bold.ttf"});
        engine.draw_pass = [this] { compositor().build(engine.root(), frame); };
        g = engine.add_global(std::make_unique<Global>());
        engine.change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
        engine.step_frames(3);
        menu = dynamic_cast<MainMenu*>(engine.current_screen());
        g->favorite_team = "GALATA FK";
        g->match_history.clear();
        const char* teams[] = {"GALATA FK", "FENER FK", "KARTAL SK", "BORDO FK", "ARJANTİN"};
        for (int i = 0; i < 100; ++i) {
            g->match_history.push_back(ValueMap{{"home", teams[i % 5]},
                                                {"away", teams[(i * 3 + 1) % 5]},
                                                {"home_score", i % 4},
                                                {"away_score", (i * 7) % 5},
                                                {"home_yellow", i % 3},
                                                {"away_red", i % 2}});
        }
        g->generate_daily_quests();
    }
    ~MenuPages() { log_set_quiet(false); }

    // Shows a page in place of the menu's tab row, as the tab switch does.
    void show(std::unique_ptr<Control> page) {
        page->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        menu->add_child(std::move(page));
        engine.step_frames(2);
    }
};

void BM_StatsPageBuildFromHundredMatches(benchmark::State& state) {
    MenuPages pages;
    for (auto _ : state) {
        std::unique_ptr<Control> page = pages.menu->_build_stats_tab();
        benchmark::DoNotOptimize(page.get());
        pages.menu->ui_labels.clear();
    }
}

void frame_in_headless_gl(benchmark::State& state, MenuPages& pages) {
    SdlBackend backend;
    if (!backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                      "bench")) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        pages.engine.step_frame();
        backend.render(pages.frame, {0, 0, 0, 1});
        backend.finish();
    }
    state.counters["vertices"] = double(pages.frame.vertices.size());
    state.counters["commands"] = double(pages.frame.commands.size());
    state.SetLabel(backend.renderer_name());
}

void BM_StatsPageFrameHeadlessGL(benchmark::State& state) {
    MenuPages pages;
    pages.show(pages.menu->_build_stats_tab());
    frame_in_headless_gl(state, pages);
}

void BM_ShopPageFrameHeadlessGL(benchmark::State& state) {
    MenuPages pages;
    pages.show(pages.menu->_build_shop_tab());
    frame_in_headless_gl(state, pages);
}

BENCHMARK(BM_StatsPageBuildFromHundredMatches)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StatsPageFrameHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShopPageFrameHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
