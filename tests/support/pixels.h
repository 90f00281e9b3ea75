// Reading a screenshot's pixels in the picture tests: the colour at a point, a colour as the
// screen shows it, and a check that two are close.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/types.h"
#include "engine/render/texture.h"

namespace zf::test {

struct Pixel {
    int r, g, b;
};

inline Pixel pixel_at(const Image& shot, Vec2 p) {
    const size_t at = (size_t(p.y) * size_t(shot.width) + size_t(p.x)) * 4;
    return {shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]};
}

inline Pixel pixel_of(Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

inline void expect_near(Pixel seen, Pixel wanted, int slack, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(seen.r, wanted.r, slack);
    EXPECT_NEAR(seen.g, wanted.g, slack);
    EXPECT_NEAR(seen.b, wanted.b, slack);
}

}  // namespace zf::test
