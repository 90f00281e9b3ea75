// Input delivery to controls: picking, pointer capture, hover, focus and propagation.
#include "engine/ui/gui.h"

#include <algorithm>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"

namespace zf {

namespace {

// One pressed pointer (the mouse, or one finger) and the control its contact belongs to.
struct Capture {
    int pointer_id = -1;
    int button = MOUSE_LEFT;
    Handle<Control> target;
    Handle<Control> focus_on_tap;  // a text field that takes the focus if the press stays its own
};

struct InputState {
    std::vector<Capture> captures;
    std::vector<Handle<Control>> hovered;  // the control under the mouse and the ones it passes to
    Handle<Control> focused;
    bool accepted = false;                 // a handler called accept_event for the current event
    bool last_pointer_was_touch = false;
    bool keyboard_shown = false;
    std::function<void(bool)> keyboard_hook;
};

InputState& input() {
    static InputState s;
    return s;
}

bool usable(const Control* c) { return c && c->is_inside_tree() && !c->is_queued_for_deletion(); }

// The controls an event for `target` reaches, in order: the target, then its parent controls
// (Ignore ones skipped) up to and including the first that stops. The wheel is for scroll
// areas: it goes on through controls that stop presses until one takes it.
std::vector<Handle<Control>> propagation_chain(Control* target, bool through_stops = false) {
    std::vector<Handle<Control>> chain;
    for (Control* c = target; c; c = dynamic_cast<Control*>(c->parent())) {
        if (c != target && c->mouse_filter() == MouseFilter::Ignore) continue;
        chain.emplace_back(c);
        if (c->mouse_filter() == MouseFilter::Stop && !through_stops) break;
    }
    return chain;
}

InputEvent to_local(const InputEvent& event, const Control& control) {
    InputEvent local = event;
    if (!event.is_pointer()) return local;
    const Transform2D xf = control.global_transform();
    local.pos = xf.inverse_apply(event.pos);
    if (event.type == InputType::PointerMove) {
        local.delta = {event.delta.x / (xf.scale.x == 0 ? 1 : xf.scale.x),
                       event.delta.y / (xf.scale.y == 0 ? 1 : xf.scale.y)};
    }
    return local;
}

// Hands the event to the chain of `target`; true when some control took it.
bool deliver(Control* target, const InputEvent& event) {
    if (!usable(target)) return false;
    const bool wheel = event.type == InputType::Wheel;
    const auto chain = propagation_chain(target, wheel);
    const bool last_stops = !wheel && chain.back()->mouse_filter() == MouseFilter::Stop;
    InputState& s = input();
    s.accepted = false;
    for (const auto& handle : chain) {
        Control* c = handle.get();
        if (!usable(c)) continue;
        c->handle_input(to_local(event, *c));
        if (s.accepted) return true;
    }
    return last_stops;
}

void update_hover(Control* under) {
    InputState& s = input();
    std::vector<Handle<Control>> now = under ? propagation_chain(under) : std::vector<Handle<Control>>{};
    auto contains = [](const std::vector<Handle<Control>>& list, const Control* c) {
        return std::any_of(list.begin(), list.end(), [c](const Handle<Control>& h) { return h.get() == c; });
    };
    const auto before = std::move(s.hovered);
    s.hovered = now;
    for (const auto& h : before)
        if (Control* c = h.get(); c && !contains(now, c)) c->set_hovered(false);
    for (const auto& h : now)
        if (Control* c = h.get(); c && !contains(before, c)) c->set_hovered(true);
}

Capture* capture_of(int pointer_id) {
    auto& captures = input().captures;
    std::erase_if(captures, [](const Capture& c) { return !usable(c.target.get()); });
    for (Capture& c : captures)
        if (c.pointer_id == pointer_id) return &c;
    return nullptr;
}

// A press gives the focus to a text field it lands on and takes it from any other.
void focus_for_press(Control* target) {
    InputState& s = input();
    if (target && target == s.focused.get()) {
        // Tapping the focused field again brings back a keyboard the player has closed.
        if (s.last_pointer_was_touch && s.keyboard_hook) s.keyboard_hook(true);
        return;
    }
    if (target && target->focusable()) target->grab_focus();
    else gui_internal::set_focus(nullptr);
}

// The control and the controls holding it, outermost first.
std::vector<Handle<Control>> holders_of(Control* target) {
    std::vector<Handle<Control>> chain;
    for (Control* c = target; c; c = dynamic_cast<Control*>(c->parent())) chain.emplace_back(c);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Shows a held contact's event to its control and the controls holding it, outermost first;
// one of them may take the contact over. Returns the control the event is for afterwards.
Control* watch_held(const InputEvent& event) {
    Capture* held = capture_of(event.pointer_id);
    Control* owner = held ? held->target.get() : nullptr;
    for (const auto& handle : holders_of(owner)) {
        Control* c = handle.get();
        if (!usable(c)) continue;
        c->watch_pointer(to_local(event, *c));
        held = capture_of(event.pointer_id);
        if (!held) return nullptr;
        if (held->target.get() != owner) return held->target.get();
    }
    return owner;
}

bool dispatch_press(const InputEvent& event) {
    if (Capture* held = capture_of(event.pointer_id)) return deliver(held->target.get(), event);
    Control* target = gui_pick(event.pos);
    if (!target) {
        focus_for_press(nullptr);
        return false;
    }
    input().captures.push_back({event.pointer_id, event.button, Handle<Control>(target), {}});
    Control* owner = watch_held(event);
    // A text field in a scroll area waits: a press that becomes a scroll brings up no keyboard.
    if (target->focusable() && gui_pointer_undecided(*target, event.pointer_id)) {
        if (Capture* held = capture_of(event.pointer_id)) held->focus_on_tap = Handle<Control>(target);
    } else {
        focus_for_press(target);
    }
    return deliver(owner, event);
}

bool dispatch_release(const InputEvent& event) {
    bool taken = false;
    if (Capture* held = capture_of(event.pointer_id)) {
        const bool ends_contact = held->button == event.button;
        const Handle<Control> tap_focus = held->focus_on_tap;
        Handle<Control> target(ends_contact ? watch_held(event) : held->target.get());
        if (ends_contact) std::erase_if(input().captures, [&](const Capture& c) { return c.pointer_id == event.pointer_id; });
        if (ends_contact && tap_focus && target.get() == tap_focus.get()) focus_for_press(target.get());
        taken = deliver(target.get(), event);
    } else if (Control* target = gui_pick(event.pos)) {
        taken = deliver(target, event);
    }
    if (!event.is_touch) update_hover(gui_pick(event.pos));
    return taken;
}

bool dispatch_move(const InputEvent& event) {
    if (capture_of(event.pointer_id)) return deliver(watch_held(event), event);
    Control* target = gui_pick(event.pos);
    if (!event.is_touch) update_hover(target);
    return target && deliver(target, event);
}

bool dispatch_to_focus(const InputEvent& event) {
    InputState& s = input();
    Control* focused = s.focused.get();
    if (!focused) return false;
    if (!usable(focused) || !focused->is_visible_in_tree()) {
        gui_internal::set_focus(nullptr);
        return false;
    }
    s.accepted = false;
    focused->handle_input(event);
    return s.accepted;
}

}  // namespace

void gui_install(Engine& engine) {
    InputState& s = input();
    s.captures.clear();
    s.hovered.clear();
    s.focused = Handle<Control>();
    s.keyboard_shown = false;
    engine.dispatch_gui = [](const InputEvent& event) { return gui_dispatch(event); };
    engine.layout_pass = [] { gui_layout(); };
}

Control* gui_pick(Vec2 screen_pos) {
    const auto& entries = compositor().entries();
    for (size_t i = entries.size(); i-- > 0;) {
        const CanvasEntry& entry = entries[i];
        auto* control = dynamic_cast<Control*>(entry.item.get());
        if (!control || control->mouse_filter() == MouseFilter::Ignore) continue;
        if (entry.clipped && !entry.clip.contains(screen_pos)) continue;
        if (!control->has_point(entry.transform.inverse_apply(screen_pos))) continue;
        // The picture is one frame old: a control hidden or freed since then takes nothing.
        if (usable(control) && control->is_visible_in_tree()) return control;
    }
    return nullptr;
}

// The text a control shows, or nullptr for controls that show none.
static const std::string* shown_text(const Control& control) {
    if (auto* label = dynamic_cast<const Label*>(&control)) return &label->text();
    if (auto* button = dynamic_cast<const Button*>(&control)) return &button->text();
    return nullptr;
}

Control* gui_find_text(std::string_view text, Rect* shown) {
    const auto& entries = compositor().entries();
    const Rect viewport{0, 0, gui_viewport_size().x, gui_viewport_size().y};
    for (size_t i = entries.size(); i-- > 0;) {
        const CanvasEntry& entry = entries[i];
        auto* control = dynamic_cast<Control*>(entry.item.get());
        const std::string* label = control ? shown_text(*control) : nullptr;
        if (!label || *label != text || !usable(control) || !control->is_visible_in_tree()) continue;
        if (entry.modulate.a * control->self_modulate().a <= 0) continue;
        Rect part = entry.transform.apply(Rect{0, 0, control->size().x, control->size().y}).intersect(viewport);
        if (entry.clipped) part = part.intersect(entry.clip);
        if (part.empty()) continue;
        if (shown) *shown = part;
        return control;
    }
    return nullptr;
}

bool gui_dispatch(const InputEvent& event) {
    if (event.is_pointer()) input().last_pointer_was_touch = event.is_touch;
    switch (event.type) {
        case InputType::PointerDown: return dispatch_press(event);
        case InputType::PointerUp: return dispatch_release(event);
        case InputType::PointerMove: return dispatch_move(event);
        case InputType::Wheel: {
            Control* target = gui_pick(event.pos);
            return target && deliver(target, event);
        }
        case InputType::KeyDown:
        case InputType::KeyUp:
        case InputType::Text: return dispatch_to_focus(event);
        case InputType::Back: return close_open_popup_lists();  // else for the screen, never for controls
    }
    return false;
}

Control* gui_focused() { return input().focused.get(); }

void gui_take_pointer(Control& new_owner, int pointer_id) {
    Capture* held = capture_of(pointer_id);
    if (!held || held->target.get() == &new_owner) return;
    for (Control* c = held->target.get(); c && c != &new_owner; c = dynamic_cast<Control*>(c->parent()))
        c->pointer_cancelled();
    held->target = Handle<Control>(&new_owner);
}

bool gui_pointer_undecided(const Control& control, int pointer_id) {
    for (const Control* c = &control; c; c = dynamic_cast<const Control*>(c->parent()))
        if (c->deciding_pointer(pointer_id)) return true;
    return false;
}

void gui_set_virtual_keyboard_hook(std::function<void(bool visible)> hook) { input().keyboard_hook = std::move(hook); }

namespace gui_internal {

void set_focus(Control* control) {
    InputState& s = input();
    Control* old = s.focused.get();
    if (old == control) return;
    s.focused = Handle<Control>(control);
    if (old) old->set_focused(false);
    if (control) control->set_focused(true);
    const bool want_keyboard = control && (s.keyboard_shown || s.last_pointer_was_touch);
    if (want_keyboard != s.keyboard_shown) {
        s.keyboard_shown = want_keyboard;
        if (s.keyboard_hook) s.keyboard_hook(want_keyboard);
    }
}

void accept_event() { input().accepted = true; }

void forget(Control* control) {
    InputState& s = input();
    if (s.focused.get() == control) set_focus(nullptr);
    std::erase_if(s.hovered, [control](const Handle<Control>& h) { return !h || h.get() == control; });
    std::erase_if(s.captures, [control](const Capture& c) { return !c.target || c.target.get() == control; });
}

}  // namespace gui_internal

}  // namespace zf
