// The lucky wheel itself, drawn in code at its current angle: the rim with its lights, the
// eight segments with their prizes, the hub and the pointer at the top. Setting the angle
// redraws it, which the spin does at every step of its animation. Labels stay upright
// whatever the angle; the lights and the pointer do not turn.
#pragma once

#include <memory>

#include "engine/ui/control.h"

namespace zf {

class Font;

class WheelDrawing : public Control {
public:
    static constexpr float SIZE = 410;

    WheelDrawing(std::shared_ptr<Font> font, TextureId coin, Color accent);

    double wheel_angle() const { return angle_; }
    void set_wheel_angle(double angle);

    void draw(DrawList& list) override;

private:
    std::shared_ptr<Font> font_;
    TextureId coin_;  // 0: a gold disc stands in
    Color accent_;
    double angle_ = 0;

    void draw_segments(DrawList& list, Vec2 c) const;
    void draw_labels(DrawList& list, Vec2 c) const;
    void draw_hub(DrawList& list, Vec2 c) const;
    void draw_pointer(DrawList& list, Vec2 c) const;
};

}  // namespace zf
