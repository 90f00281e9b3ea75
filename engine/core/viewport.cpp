/*
 * Chooses the layout for a window, then derives scale and offset from it, so the same layout can
 * be placed on a buffer of another size.
 */
#include "engine/core/viewport.h"

#include <algorithm>
#include <cmath>

namespace zf {

Viewport Viewport::fit(Vec2 window) {
    Viewport v;
    // Keeps the default layout and avoids dividing by a zero width.
    if (window.x < 1 || window.y < 1) return v;
    const float height = std::round(window.y * (LAYOUT_WIDTH / window.x));
    v.banded_ = height < MIN_LAYOUT_HEIGHT;
    v.layout_ = {LAYOUT_WIDTH, v.banded_ ? MIN_LAYOUT_HEIGHT : height};
    return v.on_buffer(window);
}

Viewport Viewport::on_buffer(Vec2 buffer) const {
    Viewport v = *this;
    if (!banded_) {
        v.scale_ = buffer.x / LAYOUT_WIDTH;
        v.offset_ = {};
        return v;
    }
    // A 1920 x 1080 window gives scale 0.84375, a layout 607.5 wide and an offset of 656.25.
    v.scale_ = buffer.y / layout_.y;
    v.offset_ = {(buffer.x - layout_.x * v.scale_) / 2, 0};
    return v;
}

bool Viewport::place_pointer(InputEvent& event, Vec2 window_point) const {
    const Vec2 point = to_layout(window_point);
    event.pos = point;
    if (!banded_) return true;  // the layout fills the window
    const bool inside = point.x >= 0 && point.y >= 0 && point.x <= layout_.x && point.y <= layout_.y;
    // Other event types fall through to the clamp below.
    if (!inside && (event.type == InputType::PointerDown || event.type == InputType::Wheel)) return false;
    event.pos = {std::clamp(point.x, 0.0f, layout_.x), std::clamp(point.y, 0.0f, layout_.y)};
    return true;
}

}  // namespace zf
