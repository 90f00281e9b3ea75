// A world for the title and web start screen tests: an engine on the virtual clock (one frame
// is exactly 1/60 s) with the Gui at 720 x 1280, the shared state in a per-user folder of the
// test's own, and a game root of its own holding the game font, the menu music, the click,
// a title logo, the studio logo and the icons, and the main menu the title leads to. Console
// lines are captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/data/json.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "menu/title_screen.h"
#include "menu/web_start_screen.h"
#include "state/global.h"
#include "support/game_root_files.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf::test {

class TitleWorld {
public:
    TempFolder user;
    TempFolder root;
    LogCapture console;
    std::unique_ptr<Engine> engine;
    Global* g = nullptr;
    DrawList frame_list;

    // fast: the virtual clock; otherwise every frame lasts what step_frame is told.
    explicit TitleWorld(bool fast = true) {
        use_test_folders(user.path(), root.path());
        write_tone(file("main_menu.mp3"), 2.0);
        write_tone(file("click.ogg"), 0.1);
        write_png(file("game_logo.png"), 64, Color{1, 0.8f, 0.2f, 1});
        write_png(file("velmor studio 2.png"), 64, Color{0.3f, 0.9f, 0.8f, 1});
        for (const char* icon : {"languageicon.svg.png", "checkmark_icon.svg.png"})
            write_png(file(icon), 32, Color{1, 1, 1, 1});
        rand_seed(11);
        device_clear_quit();
        engine = std::make_unique<Engine>(EngineConfig{.headless = true, .fast = fast});
        gui_install(*engine);
        gui_set_viewport_size({720, 1280});
        ui_set_default_font({file("Teko-Bold.ttf"), file("DejaVuSans-Bold.ttf")});
        engine->draw_pass = [this] { compositor().build(engine->root(), frame_list); };
        engine->register_screen(MainMenu::SCREEN_PATH, [] { return make_main_menu(); });
        g = engine->add_global(std::make_unique<Global>());
    }
    ~TitleWorld() {
        engine.reset();
        device_clear_quit();
        files_set_user_dir({});
        files_set_game_root({});
    }
    TitleWorld(const TitleWorld&) = delete;
    TitleWorld& operator=(const TitleWorld&) = delete;

    std::string file(std::string_view name) const { return root.path() + std::string(name); }

    // Opens a screen; its first frame has been drawn when these return.
    TitleScreen* open_title() { return open<TitleScreen>(make_title_screen(), "title"); }
    WebStartScreen* open_web_start() { return open<WebStartScreen>(make_web_start_screen(), "web"); }

    // Saves what the player had chosen on an earlier start, opens the title and skips its
    // splash; the panel is shown when this returns.
    TitleScreen* open_title_past_splash(const std::string& login, const std::string& lang = "TR") {
        g->login_method = login;
        g->current_lang = lang;
        g->save_progression();
        TitleScreen* title = open_title();
        title->_skip_splash();
        frames();
        return title;
    }

    void frames(int count = 1) { engine->step_frames(count); }
    // Whole frames in the given time.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // A finger on a control's centre, lifted in the same frame.
    void tap(const Control* control) { tap(control->global_rect().center()); }
    void tap(Vec2 at) {
        for (InputType type : {InputType::PointerDown, InputType::PointerUp}) {
            InputEvent e;
            e.type = type;
            e.pos = at;
            e.button = MOUSE_LEFT;
            e.is_touch = true;
            e.pointer_id = 0;
            engine->push_event(e);
        }
        frames();
    }
    void key(Key k) {
        engine->push_event(InputEvent::key_down(k));
        frames();
    }
    void back() {
        engine->push_event(InputEvent::back());
        frames();
    }

    bool on_main_menu() const { return dynamic_cast<MainMenu*>(engine->current_screen()) != nullptr; }

    // The profile the progression file holds.
    Value saved_profile() const {
        const std::optional<std::string> text = files_read_text("progression.json");
        if (!text) return {};
        const Value envelope = json_parse(*text).value;
        return json_parse(envelope["payload"].as_string()).value;
    }

private:
    template <class Screen>
    Screen* open(std::unique_ptr<Node> screen, const std::string& path) {
        engine->change_screen_to(std::move(screen), path);
        frames();
        return dynamic_cast<Screen*>(engine->current_screen());
    }
};

}  // namespace zf::test
