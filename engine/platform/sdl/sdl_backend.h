// The native backend: an SDL2 window (or SDL's offscreen driver when headless), input
// translated into engine events, and the frame's draw list rendered with
// SDL_RenderGeometryRaw on SDL's OpenGL renderer (llvmpipe when headless). SDL's software
// renderer is the last fallback.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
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
    bool open(const EngineConfig& config, const std::string& title);
    void close();

    // Reads SDL's events into the engine (touches once, mouse once, Escape as Back).
    void poll_events(Engine& engine);
    // Renders a frame and shows it.
    void render(const DrawList& list, Color clear_color);
    // Reads the frame just rendered (before it is shown) into an image.
    Image read_frame() const;
    void present();
    // Waits until the GPU has finished the frame (for benchmarks).
    void finish();

    // Layout pixels: 720 wide, height following the window's aspect.
    Vec2 layout_size() const { return layout_size_; }
    const std::string& renderer_name() const { return renderer_name_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string renderer_name_;
    Vec2 layout_size_{720, 1280};
    float window_to_layout_ = 1.0f;  // window coordinates -> layout pixels
    int window_w_ = 0, window_h_ = 0;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    std::unordered_map<TextureId, Uploaded> textures_;

    void update_sizes();
    SDL_Texture* texture_for(TextureId id);
};

}  // namespace zf
