/*
 * Opens a window through SDL, draws the engine's frames into it and turns SDL events into engine
 * input. Drawing goes one of two ways, and a non-null gl_context_ or renderer_ tells which is in
 * use: the OpenGL ES 2 drawer, or SDL's own renderer as the fallback. open() starts SDL and may
 * leave the window for later; render() then opens it through open_drawing(). viewport_ is shared
 * by both directions: it maps pointer positions into the layout and places the layout on the
 * output. A frame is rendered, read back if wanted, and then presented.
 */
#include "engine/platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace zf {

SdlBackend::~SdlBackend() { close(); }

// Tries the drivers in order and logs each failure before going on to the next. Returns null when
// none works, and writes to name only on success.
static SDL_Renderer* create_renderer(SDL_Window* window, bool vsync, std::string& name) {
    // The GPU path first; the software renderer only when OpenGL cannot be had.
    // ZF_RENDER_DRIVER names one driver to use instead (the sanitizer runs keep the GL
    // driver, which the leak checker cannot see into, out of the process).
    std::vector<std::string> drivers{"opengl", "opengles2", "software"};
    if (const char* forced = SDL_getenv("ZF_RENDER_DRIVER"); forced && *forced) drivers = {forced};
    for (const std::string& driver_name : drivers) {
        const char* driver = driver_name.c_str();
        // Index -1 in SDL_CreateRenderer leaves the choice of driver to SDL, which consults this
        // hint, so it has to be set before the call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        Uint32 flags = std::string(driver) == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
            name = driver;
            log_line("[Render] renderer: " + name);
            // The list has a single entry when the environment variable picked the driver, so
            // asking for software on purpose logs no warning.
            if (name == "software" && drivers.size() > 1)
                log_line("[Render] OpenGL unavailable; using the slow software renderer");
            return r;
        }
        log_line(std::string("[Render] renderer '") + driver + "' failed: " + SDL_GetError());
    }
    return nullptr;
}

// Shared by both ways of drawing; open_gles() adds the OpenGL flag itself. High DPI means the
// drawable can have more pixels than the window has units, which is why update_sizes() asks for
// both sizes.
static Uint32 window_flags(const EngineConfig& config) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.headless) flags |= SDL_WINDOW_HIDDEN;
    return flags;
}

// Returns false when SDL's video cannot start or, unless drawing is deferred, when no way to draw
// opens. With defer_drawing it succeeds without a window, and the first open_drawing() creates one
// from the config and title kept here.
bool SdlBackend::open(const EngineConfig& config, const std::string& title, bool defer_drawing) {
    // SDL reads the video driver hint while the video subsystem starts, so it must come before
    // SDL_InitSubSystem.
    if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Each contact once: no mouse events made from touches, no touches made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On Android the back button then arrives as an SDLK_AC_BACK key event, which poll_events()
    // turns into a back request, instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log_line(std::string("[Render] video could not start: ") + SDL_GetError());
        return false;
    }
    config_ = config;
    title_ = title;
    drawing_failed_ = false;
    // Fitted to the configured size so that pointer positions can be mapped before a window
    // exists. Negative sizes count as 0. update_sizes() replaces it with the real window's once
    // that opens.
    viewport_ = Viewport::fit(
        {static_cast<float>(std::max(config.window_width, 0)), static_cast<float>(std::max(config.window_height, 0))});
    return defer_drawing || open_drawing();
}

// May be called every frame: an open window answers true at once, and a failed attempt is
// remembered, so the drivers are not tried again until open() clears the flag.
bool SdlBackend::open_drawing() {
    if (window_) return true;
    if (drawing_failed_) return false;
    // ZF_RENDER_DRIVER names one way to draw instead ("gles2", or one of SDL's renderers:
    // the sanitizer runs keep the GL driver, which the leak checker cannot see into, away).
    const char* forced = SDL_getenv("ZF_RENDER_DRIVER");
    const std::string only = forced ? forced : "";
    const bool gles_allowed = only.empty() || only == "gles2";
    // With the variable unset, GLES is tried first and SDL's renderer second. "gles2" allows no
    // fallback, while "software" skips GLES and goes straight to create_renderer(), which reads
    // the same variable for its driver.
    const bool opened = (gles_allowed && open_gles()) || (only != "gles2" && open_sdl_renderer());
    drawing_failed_ = !opened;
    return opened;
}

// On failure it leaves window_ and gl_context_ null, because open_sdl_renderer() creates a window
// of its own and open_drawing() takes a non-null window_ to mean that drawing is ready.
bool SdlBackend::open_gles() {
    const EngineConfig& config = config_;
    // SDL uses these attributes when it creates the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.window_width,
                               config.window_height, window_flags(config) | SDL_WINDOW_OPENGL);
    if (window_) gl_context_ = SDL_GL_CreateContext(window_);
    // Creating the context also makes it current, which the extension query needs; the null check
    // therefore comes first. Core ES 2 draws only with 8 and 16 bit indices, so the drawer is told
    // whether 32 bit ones are available.
    if (!gl_context_ || !drawer_.create(SDL_GL_ExtensionSupported("GL_OES_element_index_uint") == SDL_TRUE)) {
        log_line(std::string("[Render] OpenGL ES 2 unavailable: ") + SDL_GetError());
        if (gl_context_) SDL_GL_DeleteContext(gl_context_);
        if (window_) SDL_DestroyWindow(window_);
        gl_context_ = nullptr;
        window_ = nullptr;
        return false;
    }
    // Waits for the display only in a visible run at normal speed; a headless or fast run must not
    // be held back by the swap.
    SDL_GL_SetSwapInterval(!config.headless && !config.fast ? 1 : 0);
    set_stroke_fade(StrokeFade::PerPixel);
    renderer_name_ = "gles2";
    log_line("[Render] renderer: " + renderer_name_);
    // Comes after gl_context_ is set, since update_sizes() branches on it.
    update_sizes();
    return true;
}

bool SdlBackend::open_sdl_renderer() {
    const EngineConfig& config = config_;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.window_width,
                               config.window_height, window_flags(config));
    if (!window_) {
        log_line(std::string("[Render] window could not open: ") + SDL_GetError());
        return false;
    }
    renderer_ = create_renderer(window_, !config.headless && !config.fast, renderer_name_);
    // Drops the window too, so that a non-null window_ still implies something to draw with.
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    set_stroke_fade(StrokeFade::VertexLanes);  // SDL's renderer blends vertex colours only
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    update_sizes();
    return true;
}

// Takes things down in dependency order: GL objects while their context exists, textures before
// the renderer that owns them, the window last. The pointers are nulled, so the destructor can
// call this again after an explicit close.
void SdlBackend::close() {
    if (gl_context_) {
        drawer_.destroy();
        SDL_GL_DeleteContext(gl_context_);
        gl_context_ = nullptr;
    }
    for (auto& [id, up] : textures_)
        if (up.texture) SDL_DestroyTexture(up.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

// Runs after opening and on each size change. viewport_ is kept in window units, the units of
// mouse events; the drawing side derives its own placement in pixels from it with on_buffer().
void SdlBackend::update_sizes() {
    SDL_GetWindowSize(window_, &window_w_, &window_h_);
    // A window without an area keeps the last usable viewport.
    if (window_w_ <= 0 || window_h_ <= 0) return;
    viewport_ = Viewport::fit({static_cast<float>(window_w_), static_cast<float>(window_h_)});
    if (gl_context_) {
        // On a display with two pixels per unit, a 1280x720 window has a 2560x1440 buffer.
        // render() and read_frame() work with the buffer's size.
        SDL_GL_GetDrawableSize(window_, &buffer_w_, &buffer_h_);
        return;
    }
    // SDL's renderer scales the layout; its viewport (in scaled pixels) moves it beside bands.
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const Viewport placed = viewport_.on_buffer({static_cast<float>(out_w), static_cast<float>(out_h)});
    SDL_RenderSetScale(renderer_, placed.scale(), placed.scale());
    if (!placed.banded()) {
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    const Vec2 layout = placed.layout_size();
    // SDL multiplies the viewport by the render scale, so the scale is set first and the pixel
    // offset is divided by it: an offset of 240 pixels at scale 1.5 becomes 160, which SDL turns
    // back into 240.
    SDL_Rect area{static_cast<int>(std::lround(placed.offset().x / placed.scale())), 0, static_cast<int>(layout.x),
                  static_cast<int>(layout.y)};
    SDL_RenderSetViewport(renderer_, &area);
}

// Works on keycodes, which follow the keyboard layout, not on physical positions. A key not listed
// is still delivered, as Key::Other; typed characters come separately as SDL_TEXTINPUT.
static Key translate_key(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        case SDLK_z: return Key::Z;
        default: return Key::Other;
    }
}

static int translate_button(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MOUSE_LEFT;
        case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
        case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
        default: return 0;
    }
}

// Drains SDL's queue. In the switch, break leads to push_event() at the bottom, while continue
// drops the event or means it has been dealt with already.
void SdlBackend::poll_events(Engine& engine) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent out;
        switch (ev.type) {
            case SDL_QUIT: engine.quit(0); continue;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_sizes();
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Skips mouse events that SDL made from a touch; the finger cases deliver that
                // contact, and a tap would otherwise count twice.
                if (ev.button.which == SDL_TOUCH_MOUSEID) continue;
                out.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp;
                out.button = translate_button(ev.button.button);
                if (!viewport_.place_pointer(out, Vec2(ev.button.x, ev.button.y))) continue;
                break;
            case SDL_MOUSEMOTION: {
                if (ev.motion.which == SDL_TOUCH_MOUSEID) continue;
                out.type = InputType::PointerMove;
                // The result is not checked here, unlike for buttons and the wheel, so every real
                // mouse move is pushed.
                viewport_.place_pointer(out, Vec2(ev.motion.x, ev.motion.y));
                out.delta = viewport_.length_to_layout(Vec2(ev.motion.xrel, ev.motion.yrel));
                // SDL's mask has the left button at bit 0; the engine's uses the button's own
                // number as the bit, so each one is translated.
                if (ev.motion.state & SDL_BUTTON_LMASK) out.buttons |= 1u << MOUSE_LEFT;
                if (ev.motion.state & SDL_BUTTON_MMASK) out.buttons |= 1u << MOUSE_MIDDLE;
                if (ev.motion.state & SDL_BUTTON_RMASK) out.buttons |= 1u << MOUSE_RIGHT;
                break;
            }
            case SDL_MOUSEWHEEL:
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) continue;
                out.type = InputType::Wheel;
                int mx, my;
                // The position is asked for separately, and the event is dropped if
                // place_pointer() refuses it. The scroll amount is passed on in wheel steps, not
                // converted to layout lengths.
                SDL_GetMouseState(&mx, &my);
                out.delta = Vec2(ev.wheel.preciseX, ev.wheel.preciseY);
                if (!viewport_.place_pointer(out, Vec2(mx, my))) continue;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Touch positions come as shares of the window.
                const Vec2 window(static_cast<float>(window_w_), static_cast<float>(window_h_));
                out.type = ev.type == SDL_FINGERDOWN ? InputType::PointerDown
                           : ev.type == SDL_FINGERUP ? InputType::PointerUp
                                                     : InputType::PointerMove;
                out.is_touch = true;
                out.pointer_id = static_cast<int>(ev.tfinger.fingerId);
                out.button = MOUSE_LEFT;
                // A dx of 0.1 in a window 800 units wide is a move of 80 units, which is then
                // converted to layout lengths.
                out.delta = viewport_.length_to_layout({ev.tfinger.dx * window.x, ev.tfinger.dy * window.y});
                // A finger reports motion only while it touches, so its moves carry the left
                // button as held, like a mouse drag.
                if (ev.type == SDL_FINGERMOTION) out.buttons = 1u << MOUSE_LEFT;
                if (!viewport_.place_pointer(out, {ev.tfinger.x * window.x, ev.tfinger.y * window.y})) continue;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Escape (and a phone's back key) is the system back request, nothing else.
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
                    // One press gives one back request: repeats from holding the key and the
                    // release are swallowed.
                    if (ev.type == SDL_KEYDOWN && !ev.key.repeat) engine.push_event(InputEvent::back());
                    continue;
                }
                out.type = ev.type == SDL_KEYDOWN ? InputType::KeyDown : InputType::KeyUp;
                out.key = translate_key(ev.key.keysym.sym);
                out.repeat = ev.key.repeat != 0;
                out.ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
                out.shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
                break;
            case SDL_TEXTINPUT:
                out.type = InputType::Text;
                out.text = ev.text.text;
                break;
            default: continue;
        }
        engine.push_event(out);
    }
}

// Returns the SDL copy of an engine texture, uploading it on first use and again whenever its
// version changes. Null means no texture, and SDL then draws the geometry in its vertex colours
// alone.
SDL_Texture* SdlBackend::texture_for(TextureId id) {
    if (id == 0) return nullptr;
    TextureInfo info = texture_info(id);
    if (!info.image || !info.image->valid()) return nullptr;
    Uploaded& up = textures_[id];
    if (up.texture && up.version == info.version) return up.texture;
    int w = 0, h = 0;
    if (up.texture) SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
    // A texture's size is fixed at creation, so a new size needs a new texture; with the same size
    // only the pixels are replaced.
    if (!up.texture || w != info.width || h != info.height) {
        if (up.texture) SDL_DestroyTexture(up.texture);
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, info.width,
                                       info.height);
        if (!up.texture) {
            log_line(std::string("[Render] texture upload failed: ") + SDL_GetError());
            // Removes the entry that the lookup above created, so the next draw starts afresh. The
            // reference up is dangling from here on.
            textures_.erase(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, info.linear_filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(up.texture, nullptr, info.image->rgba.data(), info.width * 4);
    up.version = info.version;
    return up.texture;
}

void SdlBackend::render(const DrawList& list, Color clear_color) {
    if (!open_drawing()) return;
    if (gl_context_) {
        const Vec2 buffer(static_cast<float>(buffer_w_), static_cast<float>(buffer_h_));
        drawer_.render(list, clear_color, viewport_.on_buffer(buffer), buffer_w_, buffer_h_);
        return;
    }
    render_with_sdl(list, clear_color);
}

// SDL clears the whole window whatever its viewport: the bands first, then the layout.
void SdlBackend::clear_with_sdl(Color clear_color) {
    auto set_colour = [this](Color c) {
        // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives
        // 255.5, cut to 255.
        auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    };
    // SDL_RenderClear ignores the clip rectangle, but the fill below obeys it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    set_colour(viewport_.banded() ? Viewport::BAND_COLOR : clear_color);
    SDL_RenderClear(renderer_);
    if (!viewport_.banded()) return;
    set_colour(clear_color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // A null rectangle fills the current viewport, which update_sizes() has set to the layout's
    // area between the bands.
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::render_with_sdl(const DrawList& list, Color clear_color) {
    if (!renderer_) return;
    clear_with_sdl(clear_color);
    // Returns only after clearing, so an empty list still shows the background.
    if (list.vertices.empty()) return;
    const auto* base = reinterpret_cast<const Uint8*>(list.vertices.data());
    const int stride = sizeof(DrawVertex);
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.index_count == 0) continue;
        if (cmd.clipped) {
            // Rounds outwards so that partly covered units stay visible: x 10.4 with width 5.2
            // ends at 15.6, giving a clip from 10 to 16, 6 wide.
            SDL_Rect r{static_cast<int>(std::floor(cmd.clip.x)), static_cast<int>(std::floor(cmd.clip.y)),
                       static_cast<int>(std::ceil(cmd.clip.x + cmd.clip.w) - std::floor(cmd.clip.x)),
                       static_cast<int>(std::ceil(cmd.clip.y + cmd.clip.h) - std::floor(cmd.clip.y))};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = texture_for(cmd.texture);
        // Indices count from the command's own first vertex, so the base pointer moves there and
        // the vertex count passed below covers only this command's range.
        const Uint8* first = base + static_cast<size_t>(cmd.vertex_offset) * stride;
        SDL_RenderGeometryRaw(renderer_, tex, reinterpret_cast<const float*>(first + offsetof(DrawVertex, pos)), stride,
                              reinterpret_cast<const SDL_Color*>(first + offsetof(DrawVertex, color)), stride,
                              reinterpret_cast<const float*>(first + offsetof(DrawVertex, uv)), stride,
                              static_cast<int>(list.vertex_end(i) - cmd.vertex_offset),
                              list.indices.data() + cmd.index_offset, static_cast<int>(cmd.index_count), 4);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Gives an invalid Image when there is no renderer or the read fails, which callers check with
// valid(). Call it before present(), since the back buffer's contents are undefined after a swap.
Image SdlBackend::read_frame() const {
    if (gl_context_) return drawer_.read_pixels(buffer_w_, buffer_h_);
    Image img;
    if (!renderer_) return img;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    // Read in output pixels, the bands too, whatever the layout's scale and place.
    float sx, sy;
    SDL_Rect area;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderGetViewport(renderer_, &area);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), w * 4) != 0) {
        log_line(std::string("[Render] could not read the frame: ") + SDL_GetError());
        img = Image{};
    }
    // The saved viewport is in scaled units, so the scale goes back first. Without bands the
    // viewport was already the whole output, which the null set above has left in place.
    SDL_RenderSetScale(renderer_, sx, sy);
    if (viewport_.banded()) SDL_RenderSetViewport(renderer_, &area);
    return img;
}

void SdlBackend::finish() {
    if (gl_context_) {
        drawer_.finish();
        return;
    }
    if (!renderer_) return;
    // Reading a pixel back cannot complete before every queued draw has.
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

// Does nothing when drawing never opened. With vsync on, this is where the frame can wait for the
// display.
void SdlBackend::present() {
    if (gl_context_) SDL_GL_SwapWindow(window_);
    else if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace zf
