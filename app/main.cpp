// Native entry point: reads the command line, opens the backend, sets the game up and runs.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/platform/sdl/run_loop.h"

using namespace zf;

// Returns 2 for a bad command line or a start screen that cannot be opened, 1 when the backend
// does not open, and otherwise the code from run_native.
int main(int argc, char** argv) {
    std::string error;
    auto cl = parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::fprintf(stderr, "zorvan-futbol: %s\n", error.c_str());
        return 2;
    }
    if (cl->engine.root.empty()) cl->engine.root = ZF_DEFAULT_ROOT;
    files_set_game_root(cl->engine.root);
    // Seeding comes before the engine and the shared state are built, so random numbers drawn
    // during set-up follow the seed too.
    if (cl->engine.seeded) rand_seed(cl->engine.seed);
    Engine engine(cl->engine);
    audio_init(cl->engine.headless);
    SdlBackend backend;
    if (!backend.open(cl->engine, "Zorvan Futbol")) {
        log_line("[Main] no display: run with --headless (screenshots with --screenshot FILE --frames N), "
                 "or use the web build (scripts/build-web, then scripts/serve-web)");
        return 1;
    }
    setup_game(engine, [&backend] { return backend.layout_size(); });
    std::string start = cl->start.empty() ? "main_menu" : cl->start;
    if (!engine.change_screen(start)) return 2;
    int code = run_native(engine, backend, cl->run);
    // Audio closes before SDL_Quit because it still calls into SDL. The engine is destroyed only
    // after the return, so players it still owns outlive the audio device.
    backend.close();
    audio_shutdown();
    SDL_Quit();
    return code;
}
