/*
 * Drives the engine from the page's animation frames, with one file-wide loop state as the
 * callback's link to the engine. run_web connects the backend and fills that state before
 * registering the callback, since each frame uses the engine pointer straight away.
 */
#include "engine/platform/web/web_run_loop.h"

#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/web/web_glue.h"
#include "engine/render/compositor.h"

namespace zf {

namespace {

struct WebLoop {
    Engine* engine = nullptr;
    double last_ms = 0;  // when the previous frame started, in the page's milliseconds
};

WebLoop g_loop;

void run_one_frame(void*) {
    Engine& engine = *g_loop.engine;
    double start_ms = emscripten_get_now();
    // The first frame has no earlier start to measure from and counts as one tick; later, starts
    // at 1000 and 1016 ms give 0.016 s.
    double dt = g_loop.last_ms > 0 ? (start_ms - g_loop.last_ms) / 1000.0 : Engine::TICK_SECONDS;
    g_loop.last_ms = start_ms;
    engine.step_frame(dt);
    zf_page_frame_drawn(static_cast<double>(engine.frame_number()), emscripten_get_now() - start_ms);
    if (engine.quit_requested()) {
        emscripten_cancel_main_loop();
        log_line("[Main] the game stopped (exit code " + std::to_string(engine.exit_code()) + ")");
    }
}

}  // namespace

void connect_web_backend(Engine& engine, WebBackend& backend, const WebRunOptions& options) {
    engine.poll_platform = [&engine, &backend] { backend.poll_events(engine); };
    // The options are copied into the callback, so the caller's may go out of scope; engine and
    // backend are held by reference.
    engine.draw_pass = [&engine, &backend, options] {
        static DrawList frame;  // reused: its buffers keep their capacity between frames
        compositor().build(engine.root(), frame);
        backend.render(frame, options.clear_color);
    };
}

void run_web(Engine& engine, WebBackend& backend, const WebRunOptions& options) {
    connect_web_backend(engine, backend, options);
    g_loop = WebLoop{&engine, 0};
    // 0 frames per second: paced by the page's requestAnimationFrame.
    emscripten_set_main_loop_arg(run_one_frame, nullptr, 0, EM_FALSE);
}

}  // namespace zf
