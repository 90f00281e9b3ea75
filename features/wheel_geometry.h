// Lucky-wheel geometry: where the segments lie, where a spin stops and where the labels go.
//
// Angles are in radians, 0 pointing right and growing clockwise on screen (y grows
// downward). Segment i spans wheel angle + i * w to wheel angle + (i + 1) * w, with
// w = 2 pi / segment count; the pointer stands at the top, at -pi / 2.
#pragma once

#include "engine/core/types.h"

namespace zf {

inline constexpr double WHEEL_SPIN_SECONDS = 3.5;  // with a cubic ease-out
inline constexpr int WHEEL_FULL_TURNS = 5;         // at least this many whole turns a spin
inline constexpr double WHEEL_POINTER_ANGLE = -3.14159265358979323846 / 2;
inline constexpr float WHEEL_RADIUS = 182.0f;
inline constexpr float WHEEL_LABEL_DISTANCE = 0.68f;  // of the radius, from the centre

// The angle one segment spans.
double wheel_segment_angle(int segment_count);

// The wheel angle a spin from `current` ends at so that the middle of segment `index`
// stands under the pointer: at least WHEEL_FULL_TURNS and less than one more turn ahead.
double wheel_stop_angle(double current, int index, int segment_count);

// Where segment i's label is centred, for a wheel of radius r around centre.
Vec2 wheel_label_point(Vec2 centre, float radius, double wheel_angle, int index, int segment_count);

}  // namespace zf
