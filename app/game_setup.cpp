#include "app/game_setup.h"

#include <memory>

#include "app/gallery_screen.h"
#include "app/skins_sheet_screen.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/device.h"
#include "engine/platform/http_node.h"
#include "engine/render/font.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_gallery.h"
#include "match/match_screen.h"
#include "menu/main_menu.h"
#include "state/global.h"
#include "tools/runners/automation_runner.h"
#include "tools/runners/test_runner.h"

namespace zf {

std::vector<std::string> game_font_paths(const std::string& root) {
    return {root + "/Teko-Bold.ttf", root + "/DejaVuSans-Bold.ttf", root + "/Symbola-subset.ttf"};
}

static void register_screens(Engine& engine) {
    const std::string root = engine.config().root;
    engine.register_screen("gallery", [root] { return make_gallery_screen(font_load(game_font_paths(root))); });
    engine.register_screen("ui-gallery", [] { return make_ui_gallery_screen(); });
    engine.register_screen("skins-sheet", [] { return make_skins_sheet_screen(); });
    engine.register_screen("match", [] { return make_match_screen(); });
    engine.register_screen(MainMenu::SCREEN_PATH, [] { return make_main_menu(); });
    engine.register_screen("test-runner", [] { return make_test_runner_screen(); });
    engine.register_screen("automation", [] { return make_automation_runner_screen(); });
}

void setup_game(Engine& engine, std::function<Vec2()> layout_size) {
    engine.frame_services.push_back([] { http_client().poll(); });
    engine.frame_services.push_back(audio_poll);
    // Game code asks to quit through the device layer; the loop ends at the end of that frame.
    engine.frame_services.push_back([&engine] {
        if (device_quit_requested()) engine.quit(device_exit_code());
    });
    gui_install(engine);
    ui_set_default_font(game_font_paths(engine.config().root));
    // The layout follows the window: 720 wide, height from its aspect.
    engine.frame_services.push_back([layout_size] { gui_set_viewport_size(layout_size()); });
    // The shared state exists before the first screen and lives for the whole run.
    engine.add_global(std::make_unique<Global>());
    register_screens(engine);
}

}  // namespace zf
