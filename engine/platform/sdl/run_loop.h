// The native main loop: frames paced to 60 a second (by the display's vsync, else a timer),
// or as fast as the CPU allows under the virtual clock. Optionally stops after N frames,
// writing the last one to a PNG first, and replays an input script.
//
// A window shows every frame. A headless run draws only the frames somebody looks at (the
// screenshots); the others run everything but the drawing, so the simulation, the tree,
// tweens, audio and every output are the same as in a run that draws each frame.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/ui/input_script.h"

namespace zf {

struct RunOptions {
    std::string screenshot_path;  // empty: no screenshot
    int screenshot_frames = 0;    // the last frame (counted from 1), captured when there is a path; 0 runs on
    bool draw_every_frame = true; // false: only frames that are written to a PNG
    InputScript* input = nullptr; // replayed from the first frame when set
    Color clear_color{0, 0, 0, 1};
};

// Runs until the engine is asked to quit; returns the exit code.
int run_native(Engine& engine, SdlBackend& backend, const RunOptions& options);

// Installs the backend's event reading (and the input script) and drawing into the
// engine's frame, so tests can step frames with the real renderer.
void connect_backend(Engine& engine, SdlBackend& backend, const RunOptions& options);

}  // namespace zf
