// Lucky-wheel geometry.
#include "features/wheel_geometry.h"

#include <cmath>

namespace zf {

namespace {

constexpr double FULL_TURN = 2 * 3.14159265358979323846;

// x modulo a full turn, from 0 up to but not including a full turn.
double modulo_turn(double x) {
    double r = std::fmod(x, FULL_TURN);
    if (r < 0) r += FULL_TURN;
    return r >= FULL_TURN ? 0.0 : r;  // a tiny negative r rounds up to a whole turn
}

}  // namespace

double wheel_segment_angle(int segment_count) { return FULL_TURN / segment_count; }

double wheel_stop_angle(double current, int index, int segment_count) {
    const double w = wheel_segment_angle(segment_count);
    const double desired = WHEEL_POINTER_ANGLE - (index + 0.5) * w;
    return current + WHEEL_FULL_TURNS * FULL_TURN + modulo_turn(desired - current);
}

Vec2 wheel_label_point(Vec2 centre, float radius, double wheel_angle, int index, int segment_count) {
    const double w = wheel_segment_angle(segment_count);
    const double middle = wheel_angle + (index + 0.5) * w;
    const double distance = radius * WHEEL_LABEL_DISTANCE;
    return {centre.x + static_cast<float>(std::cos(middle) * distance),
            centre.y + static_cast<float>(std::sin(middle) * distance)};
}

}  // namespace zf
