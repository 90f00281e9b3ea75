#include "engine/platform/sdl/run_loop.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/compositor.h"

namespace zf {

void connect_backend(Engine& engine, SdlBackend& backend, const RunOptions& options) {
    engine.poll_platform = [&engine, &backend] { backend.poll_events(engine); };
    engine.draw_pass = [&engine, &backend, options] {
        static DrawList frame;  // reused: its buffers keep their capacity between frames
        compositor().build(engine.root(), frame);
        backend.render(frame, options.clear_color);
        const bool last = options.screenshot_frames > 0 &&
                          engine.frame_number() == static_cast<uint64_t>(options.screenshot_frames);
        if (last && !options.screenshot_path.empty()) {
            Image shot = backend.read_frame();
            if (shot.valid() && image_write_png(shot, options.screenshot_path)) {
                log_line("[Render] screenshot written: " + options.screenshot_path);
            } else {
                log_line("[Render] screenshot failed: " + options.screenshot_path);
            }
        }
        if (last) engine.quit(0);
        backend.present();
    };
}

int run_native(Engine& engine, SdlBackend& backend, const RunOptions& options) {
    connect_backend(engine, backend, options);
    // Frames are paced to 60 a second: by the display's vsync in a window (then the wait
    // below is already used up), by sleeping when headless or where vsync is missing.
    const bool paced_by_timer = !engine.config().fast;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.quit_requested()) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        engine.step_frame(dt);
        if (paced_by_timer) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
            double wait = Engine::TICK_SECONDS - spent;
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    return engine.exit_code();
}

}  // namespace zf
