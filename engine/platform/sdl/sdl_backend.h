// The native backend: an SDL2 window (or SDL's offscreen driver when headless), input
// translated into engine events, and the frame's draw list drawn by the shared GLES2 drawer
// on an OpenGL ES 2 context (Mesa's llvmpipe when headless). Where no such context can be
// had, SDL's own renderer draws it with SDL_RenderGeometryRaw, its software renderer last.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/platform/gl/gl_drawer.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace zf {

class SdlBackend {
public:
    SdlBackend() = default;
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window and renderer. False (with a console line) when no video is possible.
    // With defer_drawing only events start here, and the window and renderer open at the
    // first frame drawn: a headless run that draws nothing never pays for a GL context.
    bool open(const EngineConfig& config, const std::string& title, bool defer_drawing = false);
    void close();
    // Opens the window and renderer if they are not open yet; false when they cannot be.
    bool open_drawing();

    // Reads SDL's events into the engine (touches once, mouse once, Escape as Back).
    void poll_events(Engine& engine);
    // Renders a frame (opening the drawing first when it was deferred).
    void render(const DrawList& list, Color clear_color);
    // Reads the frame just rendered (before it is shown) into an image.
    Image read_frame() const;
    void present();
    // Waits until the GPU has finished the frame (for benchmarks).
    void finish();

    // Layout pixels: 720 wide, at least 1280 high (engine/core/viewport.h).
    Vec2 layout_size() const { return viewport_.layout_size(); }
    // Where the layout sits in the window.
    const Viewport& viewport() const { return viewport_; }
    const std::string& renderer_name() const { return renderer_name_; }
    // The window (null before it opens), for a caller that resizes it as a player would.
    SDL_Window* window() const { return window_; }

private:
    EngineConfig config_;
    std::string title_;
    bool drawing_failed_ = false;  // a deferred opening was tried and failed
    SDL_Window* window_ = nullptr;
    void* gl_context_ = nullptr;  // set when the GLES2 drawer draws
    GlDrawer drawer_;
    SDL_Renderer* renderer_ = nullptr;
    std::string renderer_name_;
    Viewport viewport_;  // in window coordinates
    int window_w_ = 0, window_h_ = 0;
    int buffer_w_ = 0, buffer_h_ = 0;  // the GL drawing buffer, in pixels
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    std::unordered_map<TextureId, Uploaded> textures_;

    bool open_gles();
    bool open_sdl_renderer();
    void update_sizes();
    void render_with_sdl(const DrawList& list, Color clear_color);
    void clear_with_sdl(Color clear_color);
    SDL_Texture* texture_for(TextureId id);
};

}  // namespace zf
