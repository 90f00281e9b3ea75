// The lucky wheel's daily spins as the overlay sees them: which spin it offers now, the
// countdown to the next local midnight (when the daily reset gives the spins back), and
// the changes a spin or a watched video makes to the shared state. Each is saved at once in
// one write, so quitting at any moment of a spin or a video keeps all of it or none.
//
// A day has one free spin and up to three more earned by videos, one video a spin: the
// video grants a pending spin, which a further press of the spin button takes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/platform/clock.h"
#include "state/lucky_wheel.h"

namespace zf {

class Global;
struct SavedProfile;

inline constexpr int64_t WHEEL_VIDEO_SPINS_PER_DAY = 3;

// What the spin button offers; the first that holds.
enum class WheelOffer {
    FreeSpin,          // the day's free spin is not used yet
    VideoSpinPending,  // a video has paid a spin that is not taken yet
    VideoSpinsLeft,    // another video may be watched for a spin
    NothingLeft,
};

WheelOffer wheel_offer(const SavedProfile& profile);
// Videos that may still be watched for a spin today.
int64_t wheel_video_spins_left(const SavedProfile& profile);

// Seconds from a local time of day to the next local midnight: 86400 at midnight exactly,
// 1 at 23:59:59.
int64_t seconds_to_local_midnight(const LocalTime& now);
// Hours, minutes and seconds, two digits each, joined by colons ("24:00:00").
std::string format_countdown(int64_t seconds);

enum class WheelSpinKind { Free, Video };

// Spends the free or the pending video spin and draws the prize, which pays its coins and
// counts the spin for the quests; all of it is saved in one write.
WheelSpinResult take_wheel_spin(Global& g, WheelSpinKind kind);

// A wheel video that paid: one pending spin (set, never counted up), one more video
// counted for today, saved.
void grant_wheel_video_spin(Global& g);

// The continuation a wheel video runs when it pays: the spin is granted in the shared
// state even when the overlay was closed while the video ran; the overlay's own steps
// (buttons, status, toast) run only while it is still open.
std::function<void()> wheel_video_reward(Bound<> overlay_steps);

}  // namespace zf
