// A world for the menu-feature tests: an engine on the virtual clock with the Gui at
// 720 x 1280, a test clock, the shared state with a per-user folder of the test's own, and
// a game root of its own holding the fonts, the coin and checkmark images and the sounds the
// features use (copied from the built game root). One frame is 1/60 s.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/data/json.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"
#include "state/content/themes.h"
#include "state/global.h"
#include "state/save_format.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf::test {

// 2025-03-14 12:00:00 UTC (the test clock's zone is UTC).
inline constexpr double MENU_NOON = 1741953600.0;
inline const std::string BUILT_ROOT = std::string(ZF_BUILD_DIR) + "/game/";

class MenuWorld {
public:
    TempFolder user;
    TempFolder root;
    TestClock clock{MENU_NOON};
    LogCapture console;
    std::unique_ptr<Engine> engine;
    DrawList frame_list;
    Global* g = nullptr;
    MainMenu* menu = nullptr;

    // The root's files, by name in the built game root.
    explicit MenuWorld(std::vector<std::string> assets = {"jeton_icon.svg.png", "checkmark_icon.svg.png", "goal1.ogg",
                                                          "click.ogg"}) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio_init(true);
        files_set_user_dir(user.path());
        files_set_game_root(root.path());
        for (const char* font : {"Teko-Bold.ttf", "DejaVuSans-Bold.ttf"}) assets.emplace_back(font);
        for (const std::string& name : assets) {
            std::error_code ignored;
            std::filesystem::copy_file(BUILT_ROOT + name, root.file(name), ignored);
        }
        clock_set(&clock);
        rand_seed(7);
        engine = std::make_unique<Engine>(EngineConfig{.headless = true, .fast = true});
        gui_install(*engine);
        gui_set_viewport_size({720, 1280});
        ui_set_default_font({root.file("Teko-Bold.ttf"), root.file("DejaVuSans-Bold.ttf")});
        engine->draw_pass = [this] { compositor().build(engine->root(), frame_list); };
        g = engine->add_global(std::make_unique<Global>());
    }
    ~MenuWorld() {
        engine.reset();
        clock_set(nullptr);
        files_set_user_dir("");
        files_set_game_root("");
    }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    // Opens the main menu and lets its start-up finish.
    MainMenu* open_menu() {
        engine->change_screen_to(make_main_menu(), MainMenu::SCREEN_PATH);
        engine->step_frame();
        menu = dynamic_cast<MainMenu*>(engine->current_screen());
        if (!menu->active_theme) menu->active_theme = find_theme(g->current_theme);
        if (!menu->custom_font) menu->custom_font = g->custom_font;
        menu->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        frames(2);
        return menu;
    }

    void frames(int count = 1) { engine->step_frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // The newest node of that name under the menu (the last one in tree order).
    template <class T = Control>
    T* newest(std::string_view name) const {
        T* found = nullptr;
        walk(*menu, [&](Node& node) {
            if (node.name() == name)
                if (auto* typed = dynamic_cast<T*>(&node)) found = typed;
        });
        return found;
    }
    // The newest node of that name under another node.
    template <class T = Control>
    static T* inside(Node& from, std::string_view name) {
        T* found = nullptr;
        walk(from, [&](Node& node) {
            if (node.name() == name)
                if (auto* typed = dynamic_cast<T*>(&node)) found = typed;
        });
        return found;
    }
    int count(std::string_view name) const {
        int n = 0;
        walk(*menu, [&](Node& node) { n += node.name() == name; });
        return n;
    }
    // Every text a label or a button under the node shows, in tree order.
    static std::vector<std::string> texts(Node& from) {
        std::vector<std::string> out;
        walk(from, [&](Node& node) {
            if (auto* label = dynamic_cast<Label*>(&node)) out.push_back(label->text());
            if (auto* button = dynamic_cast<Button*>(&node)) out.push_back(button->text());
        });
        return out;
    }
    bool shows(std::string_view text) const {
        const std::vector<std::string> all = texts(*menu);
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // A finger tap at a point of the screen, then one frame.
    void tap(Vec2 p) {
        InputEvent down = InputEvent::pointer_down(p), up = InputEvent::pointer_up(p);
        for (InputEvent* e : {&down, &up}) {
            e->is_touch = true;
            e->pointer_id = 0;
            engine->push_event(*e);
        }
        frames();
    }
    void tap(const Control* control) { tap(control->global_rect().center()); }

    // The profile the progression file holds now.
    Value saved() const {
        const Value envelope = json_parse(files_read_text(PROGRESSION_FILE).value_or("")).value;
        return json_parse(envelope["payload"].as_string()).value;
    }

private:
    static void walk(Node& node, const std::function<void(Node&)>& visit) {
        visit(node);
        for (Node* child : node.children(true)) walk(*child, visit);
    }
};

}  // namespace zf::test
