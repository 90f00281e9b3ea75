// The lucky wheel mid-spin: the main menu with the wheel overlay open, the wheel redrawn at
// a new angle (as every step of its animation does), composed and drawn in the headless
// GLES2 renderer at 720 x 1280, waiting for the GPU. The target is a median under 4 ms.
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
#include "features/wheel_drawing.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {
namespace {

// Times the drawing of a spinning wheel in the real main menu, found by walking the node tree. The
// benchmark sets up a scratch player folder, audio and a seeded random generator, opens the menu
// and its wheel, and starts the spin by emitting the button's pressed signal. It then steps to
// mid-spin and stops stepping: the timed loop turns the wheel by hand, composes and renders.
// find_named searches depth first from the given node itself and returns the first match, or
// nullptr when no name fits.
Node* find_named(Node& node, std::string_view name) {
    if (node.name() == name) return &node;
    for (Node* child : node.children(true))
        if (Node* found = find_named(*child, name)) return found;
    return nullptr;
}

void BM_WheelFrameMidSpinHeadlessGL(benchmark::State& state) {
    log_set_quiet(true);
    // mkdtemp overwrites the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zf-wheel-bench-XXXXXX").string();
    const std::string user_dir = std::string(::mkdtemp(pattern.data())) + "/";
    files_set_user_dir(user_dir);
    const std::string root = std::string(ZF_BUILD_DIR) + "/game/";
    files_set_game_root(root);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio_init(true);
    rand_seed(7);
    {
        // The backend is declared before the engine, so at the end of this block the engine and
        // its menu are destroyed first, and both are gone before the folder is removed below.
        SdlBackend backend;
        if (!backend.open(EngineConfig{.headless = true, .fast = true, .window_width = 720, .window_height = 1280},
                          "bench")) {
            state.SkipWithError("no headless renderer");
            return;
        }
        Engine engine(EngineConfig{.headless = true, .fast = true});
        gui_install(engine);
        gui_set_viewport_size({720, 1280});
        ui_set_default_font({root + "Teko-Bold.ttf", root + "DejaVuSans-Bold.ttf"});
        engine.add_global(std::make_unique<Global>());
        engine.change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
        engine.step_frames(3);
        auto* menu = dynamic_cast<MainMenu*>(engine.current_screen());
        menu->_open_lucky_wheel();
        engine.step_frame();
        auto* spin = dynamic_cast<Button*>(find_named(*menu, "SpinButton"));
        spin->pressed.emit();
        // At 60 steps a second, 105 frames are 1.75 s.
        engine.step_frames(105);  // half of the 3.5 s turn
        auto* wheel = dynamic_cast<WheelDrawing*>(find_named(*menu, "Wheel"));

        DrawList frame;
        double angle = wheel->wheel_angle();
        for (auto _ : state) {
            // The angle goes on from where the spin had brought it. The engine is not stepped in
            // this loop, so neither layout nor the spin's own animation is part of the measured
            // time, and compositor().build has to be called directly.
            wheel->set_wheel_angle(angle += 0.05);
            compositor().build(engine.root(), frame);
            backend.render(frame, {0, 0, 0, 1});
            backend.finish();
        }
        state.counters["vertices"] = static_cast<double>(frame.vertices.size());
        state.counters["commands"] = static_cast<double>(frame.commands.size());
        state.SetLabel(backend.renderer_name());
    }
    // With an error_code, remove_all reports a failure there instead of throwing, so a leftover
    // folder does not end the run.
    std::error_code ignored;
    std::filesystem::remove_all(user_dir, ignored);
    files_set_user_dir({});
    log_set_quiet(false);
}
BENCHMARK(BM_WheelFrameMidSpinHeadlessGL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zf
