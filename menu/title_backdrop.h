// What lies behind the title panel: a dark green pitch drawn from the screen's size, and a
// layer of rising sparks in gold and the theme's accent. Neither takes any input.
#pragma once

#include <vector>

#include "engine/core/types.h"
#include "engine/ui/control.h"

namespace zf {

// The drawn pitch: a banded gradient, mown stripes, two soft lights, a glow in the accent and
// the pitch markings. Redrawn whenever its size changes.
class TitleBackground : public Control {
public:
    TitleBackground(Color accent, std::string name = "Background");
    void draw(DrawList& list) override;

private:
    Color accent_;
};

struct TitleSpark {
    Vec2 pos;    // px
    Vec2 vel;    // px per frame
    float radius = 0;
    Color color;
};

// The sparks, moved by a fixed step every frame whatever the frame's duration.
class SparkField : public Control {
public:
    static constexpr int SPARK_COUNT = 38;

    SparkField(Color accent, Vec2 area, std::string name = "ParticleCanvas");

    std::vector<TitleSpark> particles;

    // Moves every spark by its velocity; one that leaves through the top comes back at the
    // bottom at a random x, one that leaves at a side comes back at the other side.
    void step();
    void draw(DrawList& list) override;
};

}  // namespace zf
