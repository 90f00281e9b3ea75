#include "engine/platform/sdl/run_loop.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/compositor.h"

namespace zf {

namespace {

bool write_frame(SdlBackend& backend, const std::string& path) {
    const Image shot = backend.read_frame();
    return shot.valid() && image_write_png(shot, path);
}

}  // namespace

void connect_backend(Engine& engine, SdlBackend& backend, const RunOptions& options) {
    engine.poll_platform = [&engine, &backend, options] {
        backend.poll_events(engine);
        if (options.input) options.input->run_frame(engine);
        // After a frame that was not drawn, the controls are put in order for picking
        // before any handler sees this frame's input, as a drawn frame would have them.
        if (engine.has_queued_input()) compositor().entries();
    };
    engine.draw_pass = [&engine, &backend, options] {
        static DrawList frame;  // reused: its buffers keep their capacity between frames
        const bool last = options.screenshot_frames > 0 &&
                          engine.frame_number() == static_cast<uint64_t>(options.screenshot_frames);
        const bool asked = last && !options.screenshot_path.empty();
        const std::string* scripted = options.input ? options.input->screenshot_due(engine) : nullptr;
        if (!options.draw_every_frame && !asked && !scripted) {
            compositor().skip(engine.root());
            if (last) engine.quit(0);
            return;
        }
        backend.open_drawing();  // before recording: the renderer decides how strokes fade
        compositor().build(engine.root(), frame);
        backend.render(frame, options.clear_color);
        if (scripted) options.input->screenshot_written(engine, write_frame(backend, *scripted));
        if (asked) {
            const bool written = write_frame(backend, options.screenshot_path);
            log_line(std::string("[Render] screenshot ") + (written ? "written: " : "failed: ") +
                     options.screenshot_path);
            engine.quit(written ? 0 : 1);  // a run asked for a picture fails without one
        } else if (last) {
            engine.quit(0);
        }
        backend.present();
    };
}

int run_native(Engine& engine, SdlBackend& backend, const RunOptions& options) {
    connect_backend(engine, backend, options);
    // Frames are paced to 60 a second by deadlines 1/60 s apart, which hold where the swap
    // does not wait for the display (headless, vsync missing or off); where it does, the
    // swap and the deadline wait share the frame. Each frame is handed the time since the
    // last began.
    const bool paced_by_timer = !engine.config().fast;
    FramePacer pacer(Engine::TICK_SECONDS);
    FramePacer::Clock::time_point last = FramePacer::Clock::now();
    while (!engine.quit_requested()) {
        const FramePacer::Clock::time_point start = FramePacer::Clock::now();
        engine.step_frame(std::chrono::duration<double>(start - last).count());
        last = start;
        if (paced_by_timer) pacer.wait(pacer.next_deadline(FramePacer::Clock::now()));
    }
    return engine.exit_code();
}

}  // namespace zf
