// The browser's main loop: every animation frame of the page runs one engine frame with
// the time measured since the previous one, then tells the page the frame's number and
// how long it took.
// Nothing blocks: waiting happens between animation frames, in the browser.
#pragma once

#include "engine/core/engine.h"
#include "engine/platform/web/web_backend.h"

namespace zf {

struct WebRunOptions {
    Color clear_color{0, 0, 0, 1};
};

// Installs the backend's event reading and drawing into the engine's frame.
void connect_web_backend(Engine& engine, WebBackend& backend, const WebRunOptions& options);

// Hands the engine to the page's animation frames and returns at once; the frames go on
// after main() has returned, until the engine is asked to quit. The engine and the backend
// must live for the rest of the page's life.
void run_web(Engine& engine, WebBackend& backend, const WebRunOptions& options);

}  // namespace zf
