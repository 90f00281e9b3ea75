// The lucky wheel's prize table and the draw of one spin. The overlay lays the segments
// out around the wheel in index order and decides which spins the player may take; the
// draw itself (Global::spin_lucky_wheel) always pays.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/types.h"

namespace zf {

struct WheelSegment {
    int64_t coins;   // the prize
    int64_t weight;  // share of the draw
    Color color;     // fill on the wheel
};

// Weights add up to 1000; a spin pays 73.25 coins on average.
inline constexpr std::array<WheelSegment, 8> WHEEL_SEGMENTS = {{
    {10, 150, Color::rgba8(20, 35, 55)},
    {20, 200, Color::rgba8(30, 55, 85)},
    {30, 175, Color::rgba8(45, 110, 140)},
    {50, 200, Color::rgba8(34, 160, 75)},
    {100, 150, Color::rgba8(50, 225, 110)},
    {200, 50, Color::rgba8(255, 145, 0)},
    {300, 50, Color::rgba8(255, 65, 80)},
    {500, 25, Color::rgba8(255, 215, 0)},
}};

// What one spin drew: a copy of the segment and its index.
struct WheelSpinResult {
    WheelSegment segment{};
    int index = 0;
};

// Sum of all segment weights.
int64_t wheel_total_weight();

// The segment a roll from 1 to the total weight wins: the first whose running total of
// weights reaches the roll (segment 0 if none does).
int wheel_segment_for_roll(int64_t roll);

}  // namespace zf
