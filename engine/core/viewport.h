// Where the layout sits in a window, the same for every backend.
//
// The layout is 720 pixels wide. A window at least as tall as a portrait phone's 9:16 gets
// a layout as tall as its own shape (720 x 1440 for a 450 x 900 window), scaled to the
// window's width. A lower window (a landscape or maximised desktop window, a tablet) would
// leave too little height for the screens, so it keeps a 720 x 1280 layout scaled to the
// window's height and centred, with plain bands beside it.
#pragma once

#include "engine/core/input.h"
#include "engine/core/types.h"

namespace zf {

class Viewport {
public:
    static constexpr float LAYOUT_WIDTH = 720.0f;
    static constexpr float MIN_LAYOUT_HEIGHT = 1280.0f;
    // What the bands beside a centred layout show: the dark blue of the web page.
    static constexpr Color BAND_COLOR = Color::rgba8(11, 19, 32);

    Viewport() = default;
    // The layout for a window of this size (in the window's own pixels).
    static Viewport fit(Vec2 window);

    Vec2 layout_size() const { return layout_; }
    // Window pixels per layout pixel.
    float scale() const { return scale_; }
    // Where the layout's top left corner lies in the window.
    Vec2 offset() const { return offset_; }
    // The layout's area in window pixels.
    Rect area() const { return {offset_.x, offset_.y, layout_.x * scale_, layout_.y * scale_}; }
    // True when the layout leaves bands beside it.
    bool banded() const { return banded_; }
    // The same layout placed on a drawing buffer of this many pixels that shows the window
    // (larger than the window on high-density screens).
    Viewport on_buffer(Vec2 buffer) const;

    // Window pixels -> layout pixels, and lengths (moves, drags) the same way.
    Vec2 to_layout(Vec2 window_point) const { return (window_point - offset_) / scale_; }
    Vec2 length_to_layout(Vec2 window_length) const { return window_length / scale_; }
    // Sets a pointer event's position from window pixels. A press or a wheel turn in a band
    // is dropped (false): nothing of the game lies there. Moves and releases there are put
    // at the layout's nearest edge, so that a drag that leaves the layout still ends.
    bool place_pointer(InputEvent& event, Vec2 window_point) const;

private:
    Vec2 layout_{LAYOUT_WIDTH, MIN_LAYOUT_HEIGHT};
    float scale_ = 1.0f;
    Vec2 offset_;
    bool banded_ = false;
};

}  // namespace zf
