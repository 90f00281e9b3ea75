// The UI gallery: a developer screen showing every control and container of the toolkit in
// each of its looks (normal, hover, pressed, disabled, focused, open), so that a screenshot
// shows at a glance whether all of them draw legibly. Looks that need a pointer (hover,
// pressed) are shown by giving a sample that state's style as its normal one; the open list
// is hovered by a synthetic mouse move. Screenshots should be taken from the fourth frame on.
// Text uses the default font the game set (ui_set_default_font).
#pragma once

#include <memory>

#include "engine/core/node.h"

namespace zf {

std::unique_ptr<Node> make_ui_gallery_screen();

}  // namespace zf
