// A world for the match tests: an engine on the virtual clock with the Gui at 720 x 1280,
// the shared state in a per-user folder of the test's own, and a game root of the test's
// own that holds the font, the HUD icons, a stadium sound and whatever images a test adds.
// One frame is one tick, so tick(n) advances the match by exactly n ticks.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http_node.h"
#include "engine/platform/random.h"
#include "engine/render/compositor.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "match/match_screen.h"
#include "state/global.h"
#include "support/game_root_files.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf::test {

class MatchWorld {
public:
    TempFolder user;
    TempFolder root;
    std::unique_ptr<Engine> engine;
    Global* g = nullptr;
    DrawList frame_list;

    MatchWorld() {
        log_set_quiet(true);  // missing menu sounds and the like are expected here
        use_test_folders(user.path(), root.path());
        for (const char* icon : {"pauseicon.svg.png", "resumeicon.svg.png", "replayicon.svg.png"})
            write_png(file(icon), 32, Color{1, 1, 1, 1});
        write_tone(file("zorvan stadyum ses 2.mp3"), 0.5);
        rand_seed(7);
        engine = std::make_unique<Engine>(EngineConfig{.headless = true, .fast = true});
        gui_install(*engine);
        gui_set_viewport_size({720, 1280});
        ui_set_default_font({file("Teko-Bold.ttf"), file("DejaVuSans-Bold.ttf")});
        engine->frame_services.push_back([] { http_client().poll(); });
        engine->draw_pass = [this] { compositor().build(engine->root(), frame_list); };
        g = engine->add_global(std::make_unique<Global>());
    }
    ~MatchWorld() {
        engine.reset();
        files_set_user_dir({});
        log_set_quiet(false);
    }
    MatchWorld(const MatchWorld&) = delete;
    MatchWorld& operator=(const MatchWorld&) = delete;

    std::string file(std::string_view name) const { return root.path() + std::string(name); }

    // Opens a match screen for the pairing in the shared state; no tick of it has run yet.
    MatchScreen* open_match() {
        // The screen being replaced gets no more ticks (nor random draws) on its way out.
        if (Node* old = engine->current_screen()) old->set_tick_process(false);
        engine->change_screen_to(make_match_screen(), "match");
        engine->step_frame();
        return dynamic_cast<MatchScreen*>(engine->current_screen());
    }
    void tick(int count = 1) { engine->step_frames(count); }
    // Ticks until cond holds; false when max_ticks ran out first.
    bool tick_until(const std::function<bool()>& cond, int max_ticks = 20000) {
        return engine->step_until(cond, max_ticks);
    }
};

// Ticks of a match up to its first running tick: the intro (61) and the start delay (30).
inline constexpr int TICKS_BEFORE_PLAY = 61 + 30;

}  // namespace zf::test
