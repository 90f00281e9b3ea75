// Entry point of the browser build. By the time main() runs the page has downloaded the game
// root (packaged into the virtual file system at /game) and read the per-user folder in from
// the browser's store, so the game starts exactly as natively; then the frames are handed to
// the page's animation frames and main() returns while the game goes on.
//
// The page turns its address's parameters into the command line (index.html?start=match
// becomes --start match); options that only make sense natively (--headless, --screenshot)
// are read and ignored.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/ui/gui.h"
#include "engine/platform/web/web_backend.h"
#include "engine/platform/web/web_glue.h"
#include "engine/platform/web/web_input.h"
#include "engine/platform/web/web_run_loop.h"

using namespace zf;

namespace {

// Where the build packages the game root.
constexpr const char* WEB_GAME_ROOT = "/game";

// The page's command line; a bad one is reported and the defaults are used.
CommandLine read_command_line(int argc, char** argv) {
    std::string error;
    std::optional<CommandLine> parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
    if (parsed) return *parsed;
    log_line("[Main] ignoring the address's parameters: " + error);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = read_command_line(argc, argv);
    EngineConfig config = cl.engine;
    config.headless = false;
    config.root = WEB_GAME_ROOT;
    files_set_game_root(config.root);
    if (config.seeded) rand_seed(config.seed);
    // Both live for the page's whole life: the frames keep running after main() returns.
    static Engine engine(config);
    static WebBackend backend;
    audio_init(false);
    if (!backend.open(config, "Zorvan Futbol")) {
        zf_page_show_error("Zorvan Futbol needs WebGL, which this browser does not offer or has switched off.");
        return 1;
    }
    setup_game(engine, [] { return backend.layout_size(); });
    gui_set_virtual_keyboard_hook(web_input_show_keyboard);
    if (!engine.change_screen(cl.start.empty() ? "main_menu" : cl.start)) engine.change_screen("main_menu");
    run_web(engine, backend, {});
    return 0;
}
