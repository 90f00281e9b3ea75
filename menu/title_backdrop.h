// What lies behind the title panel: a dark green pitch drawn from the screen's size, and a
// layer of rising sparks in gold and the theme's accent. Neither takes any input.
#pragma once

#include <vector>

#include "engine/core/types.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace zf {

// The pitch's colour fields, one pixel per layout pixel: a gradient in 4 px bands, mown
// stripes, two soft lights above the top edge and a faint disc in the accent at the centre.
Image paint_pitch_fields(int width, int height, Color accent);

// The drawn pitch: the colour fields, painted once for each size as one image (a single
// full-screen layer to draw instead of several), and the pitch markings over them.
class TitleBackground : public Control {
public:
    TitleBackground(Color accent, std::string name = "Background");
    ~TitleBackground() override;
    void draw(DrawList& list) override;

private:
    Color accent_;
    TextureId fields_ = 0;
    int fields_width_ = 0, fields_height_ = 0;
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
