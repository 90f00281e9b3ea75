// Colour rectangle: a filled rectangle (dimmers, backdrops, overlays). It stops the pointer
// by default, so a full-screen dimmer keeps presses from what lies beneath, even when it is
// fully transparent.
#pragma once

#include "engine/ui/control.h"

namespace zf {

class ColorRect : public Control {
public:
    explicit ColorRect(Color color = {1, 1, 1, 1}, std::string name = {});
    std::string_view theme_type() const override { return "ColorRect"; }

    Color color() const { return color_; }
    void set_color(Color color);

    void draw(DrawList& list) override;

private:
    Color color_;
};

}  // namespace zf
