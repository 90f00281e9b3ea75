// The lucky wheel's daily spins.
#include "features/wheel_spins.h"

#include <utility>

#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "state/global.h"

namespace zf {

// The pending spin must be tested before the video count: after the third video the count is
// already 3 while its spin still waits to be taken.
WheelOffer wheel_offer(const SavedProfile& profile) {
    if (profile.lucky_wheel_free_spins_used < 1) return WheelOffer::FreeSpin;
    if (profile.lucky_wheel_pending_ad_spins > 0) return WheelOffer::VideoSpinPending;
    if (profile.lucky_wheel_ad_spins_used < WHEEL_VIDEO_SPINS_PER_DAY) return WheelOffer::VideoSpinsLeft;
    return WheelOffer::NothingLeft;
}

int64_t wheel_video_spins_left(const SavedProfile& profile) {
    return saturating_sub(WHEEL_VIDEO_SPINS_PER_DAY, profile.lucky_wheel_ad_spins_used);
}

// At 18:30:15 this gives 86400 - 66615 = 19785, which format_countdown shows as "05:29:45".
int64_t seconds_to_local_midnight(const LocalTime& now) {
    return 86400 - (int64_t{now.hour} * 3600 + int64_t{now.minute} * 60 + now.second);
}

std::string format_countdown(int64_t seconds) {
    return text_format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// The kind is not checked against what is left, so callers must pick it from wheel_offer. one_save
// has to exist before the first change and lives until the prize has been drawn.
WheelSpinResult take_wheel_spin(Global& g, WheelSpinKind kind) {
    Global::OneSave one_save(g);  // spent and paid in one write
    if (kind == WheelSpinKind::Free) {
        g.lucky_wheel_free_spins_used = 1;
    } else {
        g.lucky_wheel_pending_ad_spins = 0;
    }
    return g.spin_lucky_wheel();
}

void grant_wheel_video_spin(Global& g) {
    g.lucky_wheel_pending_ad_spins = 1;
    g.lucky_wheel_ad_spins_used = saturating_add(g.lucky_wheel_ad_spins_used, 1);
    g.save_progression();
}

std::function<void()> wheel_video_reward(Bound<> overlay_steps) {
    // The grant comes first, so the overlay's steps already see the new spin.
    return [overlay_steps = std::move(overlay_steps)] {
        grant_wheel_video_spin(global());
        overlay_steps();
    };
}

}  // namespace zf
