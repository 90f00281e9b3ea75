// Entry point: reads the command line, opens the backend, registers the screens and runs.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/gallery_screen.h"
#include "app/skins_sheet_screen.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http_node.h"
#include "engine/platform/random.h"
#include "engine/platform/sdl/run_loop.h"
#include "engine/render/font.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_gallery.h"
#include "state/global.h"

using namespace zf;

namespace {

// The game font and its fallbacks, in the order glyphs are looked up.
std::vector<std::string> game_font_paths(const std::string& root) {
    return {root + "/Teko-Bold.ttf", root + "/DejaVuSans-Bold.ttf", root + "/Symbola-subset.ttf"};
}

void register_screens(Engine& engine) {
    const std::string root = engine.config().root;
    engine.register_screen("gallery", [root] { return make_gallery_screen(font_load(game_font_paths(root))); });
    engine.register_screen("ui-gallery", [] { return make_ui_gallery_screen(); });
    engine.register_screen("skins-sheet", [] { return make_skins_sheet_screen(); });
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "zorvan-futbol: %s\n", error.c_str());
        return 2;
    }
    if (cl->engine.root.empty()) cl->engine.root = ZF_DEFAULT_ROOT;
    files_set_game_root(cl->engine.root);
    if (cl->engine.seeded) rand_seed(cl->engine.seed);
    Engine engine(cl->engine);
    audio_init(cl->engine.headless);
    engine.frame_services.push_back([] { http_client().poll(); });
    engine.frame_services.push_back(audio_poll);
    // Game code asks to quit through the device layer; the loop ends at the end of that frame.
    engine.frame_services.push_back([&engine] {
        if (device_quit_requested()) engine.quit(device_exit_code());
    });
    SdlBackend backend;
    if (!backend.open(cl->engine, "Zorvan Futbol")) {
        log_line("[Main] no display: run with --headless (screenshots with --screenshot FILE --frames N), "
                 "or use the web build (scripts/build-web, then scripts/serve-web)");
        return 1;
    }
    gui_install(engine);
    ui_set_default_font(game_font_paths(cl->engine.root));
    // The layout follows the window: 720 wide, height from its aspect.
    engine.frame_services.push_back([&backend] { gui_set_viewport_size(backend.layout_size()); });
    // The shared state exists before the first screen and lives for the whole run.
    engine.add_global(std::make_unique<Global>());
    register_screens(engine);
    std::string start = cl->start.empty() ? "gallery" : cl->start;
    if (!engine.change_screen(start)) return 2;
    int code = run_native(engine, backend, cl->run);
    backend.close();
    audio_shutdown();
    SDL_Quit();
    return code;
}
