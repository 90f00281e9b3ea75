// The main menu's costs at 720 x 1280 in the headless OpenGL renderer:
//   BM_TeamPageScrolledFrameHeadlessGL  one frame of the team page with both lists showing
//                                       every team (the largest filter) while they scroll:
//                                       layout, compose, submit and the GPU's finish;
//   BM_TeamPageScrolledFrameCpu         the same frame's CPU part alone: compose and submit
//                                       (the draw pass), the GPU's finish left out; the
//                                       counter step_ms is the whole step with the ticks and
//                                       layout before it;
//   BM_MenuOpenToFirstFullFrame         from the change of screen to the first complete frame
//                                       of the team page, drawn and finished;
//   BM_LanguageChange                   a change of language (every registered control
//                                       re-texted, both lists rebuilt, the file saved) and
//                                       the frame that shows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "game_bench_world.h"
#include "menu/league_filter.h"
#include "menu/main_menu.h"

namespace zf {
namespace {

// A running game with the menu on screen, drawn by the headless renderer when it opens.
struct MenuBench : GameBenchWorld {
    SdlBackend backend;
    DrawList frame;
    bool drawing = false;
    bool finish_each_frame = true;
    double draw_pass_seconds = 0;  // compose and submit of the last frame

    MenuBench() {
        ui_set_default_font({std::string(ZF_BUILD_DIR) + "/game/Teko-Bold.ttf"});
        drawing = backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                               "bench");
        engine->draw_pass = [this] {
            const auto start = std::chrono::steady_clock::now();
            compositor().build(engine->root(), frame);
            if (drawing) backend.render(frame, {0, 0, 0, 1});
            draw_pass_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (drawing && finish_each_frame) backend.finish();
        };
    }
    ~MenuBench() {
        engine.reset();  // before the renderer it draws with
        backend.close();
    }

    MainMenu* menu() const { return dynamic_cast<MainMenu*>(engine->current_screen()); }
    // Opens a menu and steps to its first complete frame.
    MainMenu* open() {
        engine->change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
        engine->step_until([this] { return menu() && menu()->start_match_btn.alive(); }, 10);
        return menu();
    }
    // Both lists filled with every team.
    void show_every_team() {
        MainMenu& m = *menu();
        const int all = int(LEAGUE_FILTER_CONFIG.size()) - 1;
        m.league_dropdown_home->select(all);
        m.league_dropdown_away->select(all);
        m._on_filter_changed();
        engine->step_frames(2);
    }
};

void report_frame(benchmark::State& state, const MenuBench& bench) {
    state.counters["vertices"] = double(bench.frame.vertices.size());
    state.counters["commands"] = double(bench.frame.commands.size());
    if (bench.drawing) state.SetLabel(bench.backend.renderer_name());
}

void BM_TeamPageScrolledFrameHeadlessGL(benchmark::State& state) {
    MenuBench bench;
    if (!bench.drawing) return state.SkipWithError("no headless renderer");
    bench.open();
    bench.show_every_team();
    ScrollArea& lists = *bench.menu()->main_scroll;
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 7) % (lists.v_scroll_max() + 1);
        lists.set_v_scroll(offset);
        bench.engine->step_frame();
    }
    report_frame(state, bench);
}
BENCHMARK(BM_TeamPageScrolledFrameHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_TeamPageScrolledFrameCpu(benchmark::State& state) {
    MenuBench bench;
    if (!bench.drawing) return state.SkipWithError("no headless renderer");
    bench.open();
    bench.show_every_team();
    bench.finish_each_frame = false;
    ScrollArea& lists = *bench.menu()->main_scroll;
    int offset = 0;
    double steps = 0;
    for (auto _ : state) {
        offset = (offset + 7) % (lists.v_scroll_max() + 1);
        lists.set_v_scroll(offset);
        const auto start = std::chrono::steady_clock::now();
        bench.engine->step_frame();
        steps += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(bench.draw_pass_seconds);
        bench.backend.finish();  // the GPU's part, outside the time
    }
    state.counters["step_ms"] = benchmark::Counter(steps * 1e3, benchmark::Counter::kAvgIterations);
    report_frame(state, bench);
}
BENCHMARK(BM_TeamPageScrolledFrameCpu)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_MenuOpenToFirstFullFrame(benchmark::State& state) {
    MenuBench bench;
    if (!bench.drawing) return state.SkipWithError("no headless renderer");
    bench.open();
    for (auto _ : state) {
        if (!bench.open()) return state.SkipWithError("the menu did not open");
    }
    report_frame(state, bench);
}
BENCHMARK(BM_MenuOpenToFirstFullFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_LanguageChange(benchmark::State& state) {
    MenuBench bench;
    MainMenu* menu = bench.open();
    bool italian = false;
    for (auto _ : state) {
        italian = !italian;
        menu->_change_language(italian ? "ITA" : "ENG");
        bench.engine->step_frame();
    }
    state.counters["labelled_controls"] = double(menu->ui_labels.size());
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
