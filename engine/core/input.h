// Input events in the engine's own model, the same for the desktop and the browser.
// Positions are in layout pixels. Each physical contact arrives once: touch screens send
// touch events (is_touch, pointer_id = finger index), mice send mouse events (pointer_id
// -1); controls treat both as "the pointer".
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/types.h"

namespace zf {

enum class InputType {
    PointerDown,
    PointerUp,
    PointerMove,
    Wheel,
    KeyDown,
    KeyUp,
    Text,  // typed text, UTF-8
    Back,  // the system back request (Escape on the desktop, the phone's back)
};

enum class Key : int {
    Unknown = 0,
    Escape, Enter, Space, Tab, Backspace, Delete,
    Left, Right, Up, Down, Home, End,
    A, C, V, X, Z,  // editing shortcuts
    Other,
};

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_MIDDLE = 2, MOUSE_RIGHT = 3 };

struct InputEvent {
    InputType type = InputType::PointerMove;
    Vec2 pos;             // pointer events
    Vec2 delta;           // PointerMove: movement since the last event; Wheel: scroll amount
    int button = 0;       // PointerDown/Up: MouseButton (touches report MOUSE_LEFT)
    uint32_t buttons = 0; // PointerMove: bit (1 << button) for each button held
    int pointer_id = -1;  // -1 mouse, else touch index
    bool is_touch = false;
    Key key = Key::Unknown;
    bool repeat = false;  // KeyDown auto-repeat
    bool ctrl = false, shift = false;
    std::string text;     // Text

    bool is_pointer() const {
        return type == InputType::PointerDown || type == InputType::PointerUp || type == InputType::PointerMove ||
               type == InputType::Wheel;
    }
    bool left_held() const { return (buttons & (1u << MOUSE_LEFT)) != 0; }

    static InputEvent pointer_down(Vec2 p, int button = MOUSE_LEFT) {
        InputEvent e; e.type = InputType::PointerDown; e.pos = p; e.button = button; return e;
    }
    static InputEvent pointer_up(Vec2 p, int button = MOUSE_LEFT) {
        InputEvent e; e.type = InputType::PointerUp; e.pos = p; e.button = button; return e;
    }
    static InputEvent pointer_move(Vec2 p, Vec2 d, uint32_t held = 0) {
        InputEvent e; e.type = InputType::PointerMove; e.pos = p; e.delta = d; e.buttons = held; return e;
    }
    static InputEvent key_down(Key k, bool repeat = false) {
        InputEvent e; e.type = InputType::KeyDown; e.key = k; e.repeat = repeat; return e;
    }
    static InputEvent typed(std::string t) {
        InputEvent e; e.type = InputType::Text; e.text = std::move(t); return e;
    }
    static InputEvent back() { InputEvent e; e.type = InputType::Back; return e; }
};

}  // namespace zf
