// A world for the benchmarks of whole screens: an engine on the virtual clock with the Gui at
// 720 x 1280 and the shared state, its saves in a folder of its own (removed afterwards),
// reading the built game root when there is one. Console lines are silenced.
#pragma once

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
#include "engine/ui/ui.h"
#include "state/global.h"

namespace zf {

struct GameBenchWorld {
    std::string user_dir;
    std::unique_ptr<Engine> engine;

    GameBenchWorld() {
        log_set_quiet(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "zf-bench-XXXXXX").string();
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
    ~GameBenchWorld() {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(user_dir, ignored);
        files_set_user_dir({});
        log_set_quiet(false);
    }
    GameBenchWorld(const GameBenchWorld&) = delete;
    GameBenchWorld& operator=(const GameBenchWorld&) = delete;

    // Replaces the screen and runs the new one's first frame.
    Node* open(std::unique_ptr<Node> screen, const std::string& path) {
        // The screen being replaced gets no more ticks (nor random draws) on its way out.
        if (Node* old = engine->current_screen()) old->set_tick_process(false);
        engine->change_screen_to(std::move(screen), path);
        engine->step_frame();
        return engine->current_screen();
    }
};

}  // namespace zf
