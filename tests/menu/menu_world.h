// A world for the main-menu tests: an engine on the virtual clock with the Gui at 720 wide
// and a height of the test's choosing, the shared state in a per-user folder of the test's
// own, and the built game root (fonts, icons, badges) when it is there. Pointer helpers
// press what a player would press, at the centre of a control as last drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "state/global.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf::test {

inline std::string built_game_root() { return std::string(ZF_BUILD_DIR) + "/game/"; }

class MenuWorld {
public:
    TempFolder user;
    TempFolder spare_root;
    std::unique_ptr<Engine> engine;
    Global* g = nullptr;
    DrawList frame_list;

    explicit MenuWorld(float height = 1280) {
        log_set_quiet(true);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio_init(true);
        files_set_user_dir(user.path());
        files_set_game_root(std::filesystem::exists(built_game_root() + "Teko-Bold.ttf") ? built_game_root()
                                                                                          : spare_root.path());
        rand_seed(15);
        device_clear_quit();
        engine = std::make_unique<Engine>(EngineConfig{.headless = true, .fast = true});
        gui_install(*engine);
        gui_set_viewport_size({720, height});
        ui_set_default_font({std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf"});
        engine->draw_pass = [this] { compositor().build(engine->root(), frame_list); };
        engine->register_screen(MainMenu::SCREEN_PATH, [] { return make_main_menu(); });
        g = engine->add_global(std::make_unique<Global>());
    }
    ~MenuWorld() {
        engine.reset();
        files_set_user_dir({});
        device_clear_quit();
        log_set_quiet(false);
    }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    // Opens a new menu and runs it through its start-up to its first complete frame.
    MainMenu* open_menu() {
        engine->change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
        frames(3);
        return menu();
    }
    MainMenu* menu() const { return dynamic_cast<MainMenu*>(engine->current_screen()); }

    void frames(int count = 1) { engine->step_frames(count); }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

    // A press and release at a screen point, as a finger would, then one frame.
    void tap(Vec2 at) {
        InputEvent down = InputEvent::pointer_down(at);
        down.is_touch = true;
        down.pointer_id = 0;
        InputEvent up = InputEvent::pointer_up(at);
        up.is_touch = true;
        up.pointer_id = 0;
        engine->push_event(down);
        engine->push_event(up);
        frames();
    }
    // A finger pressed at from, moved to `to` in even steps (one frame each), and lifted.
    void swipe(Vec2 from, Vec2 to, int steps = 8) {
        auto touch = [](InputEvent e) {
            e.is_touch = true;
            e.pointer_id = 0;
            e.button = MOUSE_LEFT;
            return e;
        };
        engine->push_event(touch(InputEvent::pointer_down(from)));
        frames();
        Vec2 last = from;
        for (int i = 1; i <= steps; ++i) {
            const Vec2 p = from + (to - from) * (float(i) / float(steps));
            engine->push_event(touch(InputEvent::pointer_move(p, p - last, 1u << MOUSE_LEFT)));
            last = p;
            frames();
        }
        engine->push_event(touch(InputEvent::pointer_up(to)));
        frames();
    }
    void tap(const Control* control) {
        ASSERT_NE(control, nullptr);
        tap(control->global_rect().center());
    }
    void type(const std::string& text) {
        engine->push_event(InputEvent::typed(text));
        frames();
    }

    // The saved profile as the progression file holds it.
    Value saved_profile() const {
        const std::optional<std::string> text = files_read_text("progression.json");
        if (!text) return {};
        return json_parse(json_parse(*text).value["payload"].as_string()).value;
    }
};

// The texts of the buttons of a team list, in order.
inline std::vector<std::string> list_texts(const VBoxContainer& list) {
    std::vector<std::string> texts;
    for (Node* child : list.children())
        if (auto* button = dynamic_cast<Button*>(child)) texts.push_back(button->text());
    return texts;
}

// The text of a column header.
inline std::string header_text(const Control& header) {
    for (Node* child : header.children())
        if (auto* label = dynamic_cast<Label*>(child)) return label->text();
    return {};
}

}  // namespace zf::test
