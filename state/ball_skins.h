// Ball-skin painter: the rings, glows, sparkles and orbiting specks a ball skin adds on and
// around the rim of a ball whose body the caller has already drawn.
//
// It keeps no state and needs no game state: the match's team balls (radius 56.5), the
// settings' ball preview (54) and the shop's skin cards (34) all call the same routine.
// Every length scales with radius / 47, the radius the skins were designed at.
#pragma once

#include <string_view>

#include "engine/core/types.h"
#include "engine/render/draw_list.h"

namespace zf {

// The radius every skin's lengths are given for.
inline constexpr float BALL_SKIN_REFERENCE_RADIUS = 47.0f;

// Paints skin_id around a ball of the given radius centred at center (canvas coordinates).
// "default" and "" draw two plain white rings; an unknown id draws nothing. The animated
// skins use time_sec when it is 0 or more, otherwise the engine's running clock, so callers
// that pass no time and redraw often see the skin move.
void draw_ball_skin(DrawList& canvas, Vec2 center, float radius, std::string_view skin_id, double time_sec = -1.0);

}  // namespace zf
