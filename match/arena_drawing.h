// The arena's still part: turf, stripes, rim, halfway line, centre circle and spot, drawn
// once around its own position (the arena centre) and never redrawn.
#pragma once

#include "engine/core/types.h"
#include "engine/render/canvas_item.h"
#include "state/content/themes.h"

namespace zf {

class StaticPitch : public Node2D {
public:
    StaticPitch(const ThemeRecord& theme, float radius, Color rim, Color lines);

    const ThemeRecord& theme_dict;
    Color scream;  // rim
    Color swhite;  // lines and the spot
    float arena_radius;

    void draw(DrawList& list) override;
};

}  // namespace zf
