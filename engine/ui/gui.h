// The Gui: layout of every control before each frame is drawn, and delivery of input to
// controls.
//
// gui_install(engine) puts both into the engine's frame: the layout pass (step 8) and the
// control dispatch of step 1, which comes after the engine's global input handlers and before
// the nodes that asked for unhandled input.
//
// Pointer events go to the front-most visible control under the pointer, picked from the
// compositor's entries of the last frame read front to back (highest layer first), so a tap
// lands on what the player saw. A press captures its pointer: moves and the release go to the
// pressed control even outside it, until the release or until a scroll area takes the pointer
// over for a drag-scroll, which cancels the press. Before the pressed control, every control
// holding it sees the contact's events (Control::watch_pointer), outermost first. Hover
// follows the mouse (touches have none): the control under it and the ancestors its events
// pass on to are hovered. The wheel goes to the control under the pointer and on up through
// its parents, stopping controls included, until one takes it (a scroll area with room to
// scroll).
// Keys and typed text go to the focused text field; only text fields take focus, a press
// elsewhere releases it. A text field pressed inside a scroll area takes it at the release,
// and only when the press did not become a scroll. The system back request never goes to
// controls: with a popup list open it closes the list and goes no further, else it reaches the
// screen's unhandled-input hook; nothing quits by itself.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/types.h"

namespace zf {

class Control;

// The dead zone of a press inside a scroll area (layout pixels): once it has moved farther
// than this from where it began, its direction is decided and it may become a drag-scroll.
inline constexpr float GUI_DRAG_THRESHOLD = 10.0f;

void gui_install(Engine& engine);

// The layout viewport: 720 wide, height following the window; set by the backend.
void gui_set_viewport_size(Vec2 size);
Vec2 gui_viewport_size();

// Lays out every control in the tree (the frame's layout pass).
void gui_layout();

// Delivers one event to the controls; true when a control took it.
bool gui_dispatch(const InputEvent& event);

// The front-most control under a screen position that takes pointer input, or nullptr.
Control* gui_pick(Vec2 screen_pos);

// The front-most control that shows exactly this text (a label's or a button's) in the
// picture of the last frame, and the part of it on screen; nullptr when none does. A
// control clipped away, off screen or faded to nothing shows nothing.
Control* gui_find_text(std::string_view text, Rect* shown = nullptr);

Control* gui_focused();

// Hands the rest of a pointer's contact to new_owner: the controls that had it and lie
// below new_owner get pointer_cancelled().
void gui_take_pointer(Control& new_owner, int pointer_id);

// Whether a control holding `control` is still deciding whether it takes this contact over
// (a press inside a scroll area that has not left the dead zone). A control that acts on
// movement (a slider) waits while this holds: if the press becomes a scroll it changes nothing.
bool gui_pointer_undecided(const Control& control, int pointer_id);

// Called with true when a text field takes the focus after a touch, and with false when it
// loses it again: the on-screen keyboard of touch devices.
void gui_set_virtual_keyboard_hook(std::function<void(bool visible)> hook);

// --- Used by Control --------------------------------------------------------------------
namespace gui_internal {
uint64_t min_size_generation();
void min_sizes_changed();
void register_root(Control* control);
void unregister_root(Control* control);
void set_focus(Control* control);
void accept_event();
void forget(Control* control);
}  // namespace gui_internal

}  // namespace zf
