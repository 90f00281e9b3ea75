// The game's sounds, each rendered from a fixed seed. Loops come back exactly one loop
// long and join end to start without a seam.
#pragma once

#include <cstdint>

#include "tools/assetgen/sound_buffer.h"

namespace zf {

// Peak level every sound is mastered to, leaving room for the lossy encoders' overshoot.
constexpr double kMasterPeakDbfs = -2.0;

// UI click: about 32 ms, mono.
Sound make_click(uint64_t seed);

// Goal fanfare over a cheering crowd: about 4.2 s, stereo.
Sound make_goal_fanfare(uint64_t seed);

// Menu music loop: 24 bars at 128 beats per minute (45 s), stereo.
Sound make_menu_music(uint64_t seed);

// Stadium ambience loop: 32 s, stereo.
Sound make_stadium_loop(uint64_t seed);

}  // namespace zf
