// A scene for UI tests: an engine with the Gui installed, a 720 x 1280 viewport, the game's
// font, a draw pass that builds the frame like the backend does (so picking reads the picture
// of the last frame), and a full-screen root control to build on. Pointer helpers send the
// events a mouse or a finger would.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/render/compositor.h"
#include "engine/ui/ui.h"

namespace zf {

inline const std::string TEST_FONT =
    std::string(ZF_SOURCE_DIR) + "/node_modules/@expo-google-fonts/teko/700Bold/Teko_700Bold.ttf";
inline const std::string TEST_FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class UiScene {
public:
    Engine engine;
    DrawList frame_list;
    Control* screen = nullptr;

    UiScene() {
        gui_install(engine);
        gui_set_viewport_size({720, 1280});
        ui_set_default_font({TEST_FONT, TEST_FALLBACK_FONT});
        engine.draw_pass = [this] { compositor().build(engine.root(), frame_list); };
        screen = engine.root().make_child<Control>("Screen");
        screen->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        screen->set_mouse_filter(MouseFilter::Ignore);
    }

    template <class T, class... Args>
    T* add(Args&&... args) { return screen->make_child<T>(std::forward<Args>(args)...); }
    template <class T>
    T* find(const std::string& path) const { return screen->get_node_as<T>(path); }

    void frame(int count = 1) { engine.step_frames(count); }

    // --- Mouse (left button) ---------------------------------------------------------
    void mouse_down(Vec2 p) { send(InputEvent::pointer_down(p)); held_ = true; }
    void mouse_up(Vec2 p) { send(InputEvent::pointer_up(p)); held_ = false; }
    void mouse_move(Vec2 p) { send(InputEvent::pointer_move(p, p - last_, held_ ? (1u << MOUSE_LEFT) : 0)); }
    void click(Vec2 p) { mouse_move(p); mouse_down(p); mouse_up(p); frame(); }

    // --- One finger --------------------------------------------------------------------
    void touch_down(Vec2 p) { send(touch(InputEvent::pointer_down(p))); }
    void touch_up(Vec2 p) { send(touch(InputEvent::pointer_up(p))); }
    void touch_move(Vec2 p) { send(touch(InputEvent::pointer_move(p, p - last_, 1u << MOUSE_LEFT))); }
    void tap(Vec2 p) { touch_down(p); touch_up(p); frame(); }

    // Moves the finger (or the held mouse) from one point to another in even steps, one
    // frame per step, and lifts it.
    void drag(Vec2 from, Vec2 to, bool by_touch, int steps = 6) {
        by_touch ? touch_down(from) : (mouse_move(from), mouse_down(from));
        frame();
        for (int i = 1; i <= steps; ++i) {
            const Vec2 p = from + (to - from) * (float(i) / float(steps));
            by_touch ? touch_move(p) : mouse_move(p);
            frame();
        }
        by_touch ? touch_up(to) : mouse_up(to);
        frame();
    }

    void key(Key k, bool repeat = false) { engine.push_event(InputEvent::key_down(k, repeat)); }
    void type(const std::string& text) { engine.push_event(InputEvent::typed(text)); }

    static Vec2 centre(const Control* c) { return c->global_rect().center(); }

private:
    Vec2 last_{0, 0};
    bool held_ = false;

    static InputEvent touch(InputEvent e) {
        e.is_touch = true;
        e.pointer_id = 0;
        e.button = MOUSE_LEFT;
        return e;
    }
    void send(const InputEvent& e) {
        last_ = e.pos;
        engine.push_event(e);
    }
};

}  // namespace zf
