// The native main loop: frames paced to 60 a second (by the display's vsync, else a timer),
// or as fast as the CPU allows under the virtual clock. Optionally stops after N frames,
// writing the last one to a PNG first.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"

namespace zf {

struct RunOptions {
    std::string screenshot_path;  // empty: no screenshot
    int screenshot_frames = 0;    // the last frame (counted from 1), captured when there is a path; 0 runs on
    Color clear_color{0, 0, 0, 1};
};

// Runs until the engine is asked to quit; returns the exit code.
int run_native(Engine& engine, SdlBackend& backend, const RunOptions& options);

// Installs the backend's event reading and drawing into the engine's frame, so tests can
// step frames with the real renderer.
void connect_backend(Engine& engine, SdlBackend& backend, const RunOptions& options);

}  // namespace zf
