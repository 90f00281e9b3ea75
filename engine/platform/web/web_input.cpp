// The page's input events, translated for the engine.
//
// The shell page pins the canvas to the top left corner of the viewport, so a position in
// the page's client area is a position on the canvas; presses start on the canvas, while
// moves and releases are followed on the whole window so that a drag leaving the canvas
// still ends.
#include "engine/platform/web/web_input.h"

#include <emscripten/html5.h>

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/input.h"
#include "engine/platform/web/web_backend.h"
#include "engine/platform/web/web_glue.h"

namespace zf {

namespace {

// Pixels one wheel notch scrolls in Chromium and Firefox; the engine counts notches.
constexpr double WHEEL_PIXELS_PER_NOTCH = 100.0;
constexpr double WHEEL_LINES_PER_NOTCH = 3.0;

struct InputState {
    WebBackend* backend = nullptr;
    Vec2 last_mouse;
    bool mouse_seen = false;
    std::unordered_map<long, Vec2> last_touch;  // by the browser's touch identifier
};

InputState g_input;

// Places a pointer event from its position in CSS pixels; false drops it (engine/core/viewport.h).
bool place(InputEvent& out, double css_x, double css_y) {
    return g_input.backend->viewport().place_pointer(out, {static_cast<float>(css_x), static_cast<float>(css_y)});
}

int translate_button(unsigned short dom_button) {
    switch (dom_button) {
        case 0: return MOUSE_LEFT;
        case 1: return MOUSE_MIDDLE;
        case 2: return MOUSE_RIGHT;
        default: return 0;
    }
}

// The page's buttons bitmask (1 left, 2 right, 4 middle) in the engine's form.
uint32_t translate_held(unsigned short dom_buttons) {
    uint32_t held = 0;
    if (dom_buttons & 1) held |= 1u << MOUSE_LEFT;
    if (dom_buttons & 2) held |= 1u << MOUSE_RIGHT;
    if (dom_buttons & 4) held |= 1u << MOUSE_MIDDLE;
    return held;
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void*) {
    InputEvent out;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        out.type = InputType::PointerMove;
        out.buttons = translate_held(event->buttons);
    } else {
        out.type = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputType::PointerDown : InputType::PointerUp;
        out.button = translate_button(event->button);
        if (out.button == 0) return EM_FALSE;
    }
    if (!place(out, static_cast<double>(event->clientX), static_cast<double>(event->clientY)))
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // a press in a band: taken, and nothing happens
    if (out.type == InputType::PointerMove) out.delta = g_input.mouse_seen ? out.pos - g_input.last_mouse : Vec2{};
    g_input.last_mouse = out.pos;
    g_input.mouse_seen = true;
    g_input.backend->queue_event(out);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection or focus change from a press
}

EM_BOOL on_wheel(int, const EmscriptenWheelEvent* event, void*) {
    double per_notch = event->deltaMode == DOM_DELTA_PIXEL  ? WHEEL_PIXELS_PER_NOTCH
                       : event->deltaMode == DOM_DELTA_LINE ? WHEEL_LINES_PER_NOTCH
                                                            : 1.0;
    InputEvent out;
    out.type = InputType::Wheel;
    if (!place(out, static_cast<double>(event->mouse.clientX), static_cast<double>(event->mouse.clientY))) return EM_TRUE;
    // The page scrolls down for a positive delta; the engine, like SDL, counts up as positive.
    out.delta = {static_cast<float>(event->deltaX / per_notch), static_cast<float>(-event->deltaY / per_notch)};
    g_input.backend->queue_event(out);
    return EM_TRUE;
}

InputType touch_type(int type) {
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: return InputType::PointerDown;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: return InputType::PointerMove;
        default: return InputType::PointerUp;  // ended or cancelled: the contact is gone either way
    }
}

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        InputEvent out;
        out.type = touch_type(type);
        out.is_touch = true;
        out.pointer_id = static_cast<int>(touch.identifier);
        out.button = MOUSE_LEFT;
        if (!place(out, static_cast<double>(touch.clientX), static_cast<double>(touch.clientY))) continue;
        auto last = g_input.last_touch.find(touch.identifier);
        if (out.type == InputType::PointerMove) {
            out.buttons = 1u << MOUSE_LEFT;
            if (last != g_input.last_touch.end()) out.delta = out.pos - last->second;
        }
        if (out.type == InputType::PointerUp) {
            if (last != g_input.last_touch.end()) g_input.last_touch.erase(last);
        } else {
            g_input.last_touch[touch.identifier] = out.pos;
        }
        g_input.backend->queue_event(out);
    }
    return EM_TRUE;  // also stops the browser's mouse events made from touches, and scrolling
}

Key translate_key(std::string_view key) {
    static const std::unordered_map<std::string_view, Key> named = {
        {"Enter", Key::Enter},  {" ", Key::Space},         {"Tab", Key::Tab},      {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down}, {"Home", Key::Home},     {"End", Key::End},
    };
    if (auto found = named.find(key); found != named.end()) return found->second;
    if (key.size() == 1) {
        switch (key[0] | 0x20) {  // either case
            case 'a': return Key::A;
            case 'c': return Key::C;
            case 'v': return Key::V;
            case 'x': return Key::X;
            case 'z': return Key::Z;
            default: break;
        }
    }
    return Key::Other;
}

// A key value of one character is what the key types; named keys ("Enter", "Shift",
// "Dead") are longer words.
bool is_printable(std::string_view key) {
    if (key.empty()) return false;
    auto lead = static_cast<unsigned char>(key[0]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length != key.size()) return false;
    return length > 1 || (lead >= 0x20 && lead != 0x7f);
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* event, void*) {
    std::string_view key(event->key, strnlen(event->key, sizeof event->key));
    if (key == "Escape") {
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !event->repeat) g_input.backend->queue_event(InputEvent::back());
        return EM_TRUE;
    }
    InputEvent out;
    out.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? InputType::KeyDown : InputType::KeyUp;
    out.key = translate_key(key);
    out.repeat = event->repeat;
    out.ctrl = event->ctrlKey || event->metaKey;  // the command key does the editing shortcuts on Macs
    out.shift = event->shiftKey;
    // AltGr arrives as Ctrl and Alt together and still types its character.
    bool shortcut = event->metaKey || (event->ctrlKey && !event->altKey);
    bool types_text = type == EMSCRIPTEN_EVENT_KEYDOWN && !shortcut && is_printable(key);
    if (out.key == Key::Other && !types_text) return EM_FALSE;  // F5, F12 and the like stay the browser's
    g_input.backend->queue_event(out);
    if (types_text) g_input.backend->queue_event(InputEvent::typed(std::string(key)));
    return EM_TRUE;
}

}  // namespace

void web_input_listen(WebBackend& backend) {
    g_input = InputState{};
    g_input.backend = &backend;
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(WEB_CANVAS, nullptr, EM_TRUE, on_mouse);
    emscripten_set_mousemove_callback(window, nullptr, EM_TRUE, on_mouse);
    emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, on_mouse);
    emscripten_set_wheel_callback(WEB_CANVAS, nullptr, EM_TRUE, on_wheel);
    emscripten_set_touchstart_callback(WEB_CANVAS, nullptr, EM_TRUE, on_touch);
    emscripten_set_touchmove_callback(WEB_CANVAS, nullptr, EM_TRUE, on_touch);
    emscripten_set_touchend_callback(WEB_CANVAS, nullptr, EM_TRUE, on_touch);
    emscripten_set_touchcancel_callback(WEB_CANVAS, nullptr, EM_TRUE, on_touch);
    emscripten_set_keydown_callback(window, nullptr, EM_TRUE, on_key);
    emscripten_set_keyup_callback(window, nullptr, EM_TRUE, on_key);
    zf_page_watch_back();
}

void web_input_stop() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(WEB_CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(WEB_CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchstart_callback(WEB_CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(WEB_CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(WEB_CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(WEB_CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(window, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(window, nullptr, EM_TRUE, nullptr);
    g_input.backend = nullptr;
}

int web_input_take_back_requests() { return zf_page_take_back_requests(); }

void web_input_show_keyboard(bool shown) { zf_page_show_keyboard(shown ? 1 : 0); }

void web_input_take_keyboard() {
    if (!g_input.backend) return;
    char buffer[1024];
    while (int length = zf_page_take_typed(buffer, sizeof buffer)) {
        std::string text;
        for (char c : std::string_view(buffer, static_cast<size_t>(length))) {
            if (c != '\b' && c != '\x7f') {
                text += c;
                continue;
            }
            if (!text.empty()) g_input.backend->queue_event(InputEvent::typed(std::move(text)));
            text.clear();
            Key key = c == '\b' ? Key::Backspace : Key::Delete;
            g_input.backend->queue_event(InputEvent::key_down(key));
            InputEvent up = InputEvent::key_down(key);
            up.type = InputType::KeyUp;
            g_input.backend->queue_event(up);
        }
        if (!text.empty()) g_input.backend->queue_event(InputEvent::typed(std::move(text)));
    }
}

}  // namespace zf
