// The browser backend: the WebGL context, the canvas's size, textures and the drawing of a
// frame's draw list. Input lives in web_input.cpp.
//
// The drawing itself is the shared GLES2 drawer (engine/platform/gl). WebGL 1 needs the
// OES_element_index_uint extension for 32-bit indices.
#include "engine/platform/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/web/web_input.h"

namespace zf {


// The page may take the GPU away (a phone putting the tab aside) and give it back later;
// everything made on the old context is gone then and is made again.
struct WebContextEvents {
    static EM_BOOL lost(int, const void*, void* user) {
        auto* backend = static_cast<WebBackend*>(user);
        backend->context_lost_ = true;
        log_line("[Render] the WebGL context was lost; waiting for the browser to restore it");
        return EM_TRUE;  // without preventing the default the browser never restores it
    }
    static EM_BOOL restored(int, const void*, void* user) {
        auto* backend = static_cast<WebBackend*>(user);
        backend->drawer_.forget();
        backend->context_lost_ = !backend->drawer_.create(backend->wide_indices_);
        if (!backend->context_lost_) log_line("[Render] the WebGL context is back");
        return EM_TRUE;
    }
};

WebBackend::~WebBackend() { close(); }

bool WebBackend::open(const EngineConfig& /*config*/, const std::string& title) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;      // an opaque canvas: nothing of the page shows through
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // edges are feathered by the tessellator
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(WEB_CANVAS, &attributes);
    if (context <= 0) {
        log_line("[Render] WebGL is not available in this browser");
        return false;
    }
    context_ = context;
    emscripten_webgl_make_context_current(context);
    wide_indices_ = emscripten_webgl_enable_extension(context, "OES_element_index_uint");
    if (!wide_indices_) log_line("[Render] no 32-bit indices in this WebGL; large shapes are skipped");
    if (!drawer_.create(wide_indices_)) {
        close();
        return false;
    }
    renderer_name_ = "webgl";
    log_line("[Render] renderer: " + renderer_name_);
    emscripten_set_webglcontextlost_callback(WEB_CANVAS, this, EM_FALSE, WebContextEvents::lost);
    emscripten_set_webglcontextrestored_callback(WEB_CANVAS, this, EM_FALSE, WebContextEvents::restored);
    emscripten_set_window_title(title.c_str());
    follow_canvas_size();
    web_input_listen(*this);
    return true;
}

void WebBackend::close() {
    if (!context_) return;
    web_input_stop();
    emscripten_set_webglcontextlost_callback(WEB_CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(WEB_CANVAS, nullptr, EM_FALSE, nullptr);
    drawer_.destroy();
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
    context_ = 0;
}

void WebBackend::follow_canvas_size() {
    double css_w = 0, css_h = 0;
    emscripten_get_element_css_size(WEB_CANVAS, &css_w, &css_h);
    double ratio = emscripten_get_device_pixel_ratio();
    if (css_w < 1 || css_h < 1 || ratio <= 0) return;  // a hidden page keeps the last size
    if (css_w == css_w_ && css_h == css_h_ && ratio == pixel_ratio_) return;
    css_w_ = css_w;
    css_h_ = css_h;
    pixel_ratio_ = ratio;
    buffer_w_ = std::max(1, static_cast<int>(std::lround(css_w * ratio)));
    buffer_h_ = std::max(1, static_cast<int>(std::lround(css_h * ratio)));
    emscripten_set_canvas_element_size(WEB_CANVAS, buffer_w_, buffer_h_);
    viewport_ = Viewport::fit({static_cast<float>(css_w), static_cast<float>(css_h)});
}

void WebBackend::poll_events(Engine& engine) {
    follow_canvas_size();
    for (int backs = web_input_take_back_requests(); backs > 0; --backs) engine.push_event(InputEvent::back());
    web_input_take_keyboard();
    while (!pending_.empty()) {
        engine.push_event(pending_.front());
        pending_.pop_front();
    }
}

void WebBackend::render(const DrawList& list, Color clear_color) {
    if (!context_ || context_lost_) return;
    follow_canvas_size();
    const Vec2 buffer(static_cast<float>(buffer_w_), static_cast<float>(buffer_h_));
    drawer_.render(list, clear_color, viewport_.on_buffer(buffer), buffer_w_, buffer_h_);
}

}  // namespace zf
