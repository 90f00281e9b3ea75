// What a team ball needs of the node it lives under: somewhere to send the sparks of its
// bounces. The match screen is one; a ball under any other parent simply makes no sparks.
#pragma once

#include "engine/core/types.h"

namespace zf {

class SparkSink {
public:
    virtual ~SparkSink() = default;
    // One spark at p_pos flying off with base_vel plus a random push; the sink may drop it.
    virtual void create_particle(Vec2 p_pos, Vec2 base_vel, Color p_color) = 0;
};

}  // namespace zf
