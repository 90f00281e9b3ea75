// The browser backend: the page's canvas with a WebGL 1 context, the page's mouse, touch,
// key and back-navigation events translated into engine events, and the frame's draw list
// drawn with one shader (position, uv, colour; the texture or a white pixel), straight
// alpha blending and the scissor test for clips.
//
// The canvas fills the page; its drawing buffer follows its CSS size times the device
// pixel ratio, checked every frame, so resizes, rotation and zoom are followed without
// waiting for an event. The layout sits in the canvas as engine/core/viewport.h says.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/platform/gl/gl_drawer.h"
#include "engine/render/texture.h"

namespace zf {

// The canvas the shell page provides.
inline constexpr const char* WEB_CANVAS = "#canvas";

class WebBackend {
public:
    WebBackend() = default;
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Creates the WebGL context and starts listening to the page. False (with a console
    // line) when the browser offers no WebGL.
    bool open(const EngineConfig& config, const std::string& title);
    void close();

    // Hands the events gathered since the last frame to the engine, and follows the
    // canvas's size.
    void poll_events(Engine& engine);
    // Draws a frame; the browser shows it when the animation frame returns.
    void render(const DrawList& list, Color clear_color);

    Vec2 layout_size() const { return viewport_.layout_size(); }
    const std::string& renderer_name() const { return renderer_name_; }

    // --- Used by the page's event handlers (web_input.cpp) -------------------------------
    void queue_event(const InputEvent& event) { pending_.push_back(event); }
    // Where the layout sits on the canvas, in CSS pixels.
    const Viewport& viewport() const { return viewport_; }

private:
    intptr_t context_ = 0;
    bool context_lost_ = false;
    bool wide_indices_ = false;  // 32-bit indices (OES_element_index_uint)
    GlDrawer drawer_;
    std::string renderer_name_;
    std::deque<InputEvent> pending_;

    double css_w_ = 0, css_h_ = 0, pixel_ratio_ = 0;
    int buffer_w_ = 1, buffer_h_ = 1;
    Viewport viewport_;

    void follow_canvas_size();

    friend struct WebContextEvents;
};

}  // namespace zf
