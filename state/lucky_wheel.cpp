// The lucky-wheel draw: a roll weighted by the segment table pays its coins, counts for
// the day's wheel-spin quests and is saved, in one write, before the overlay starts
// turning the wheel.
#include "state/lucky_wheel.h"

#include "engine/data/numbers.h"
#include "engine/platform/random.h"
#include "state/global.h"

namespace zf {

int64_t wheel_total_weight() {
    int64_t total = 0;
    for (const WheelSegment& segment : WHEEL_SEGMENTS) total += segment.weight;
    return total;
}

int wheel_segment_for_roll(int64_t roll) {
    int64_t running = 0;
    for (size_t i = 0; i < WHEEL_SEGMENTS.size(); ++i) {
        running += WHEEL_SEGMENTS[i].weight;
        if (running >= roll) return static_cast<int>(i);
    }
    return 0;
}

WheelSpinResult Global::spin_lucky_wheel() {
    const int64_t roll = rand_int(1, wheel_total_weight());
    WheelSpinResult result;
    result.index = wheel_segment_for_roll(roll);
    result.segment = WHEEL_SEGMENTS[static_cast<size_t>(result.index)];
    ad_credits = saturating_add(ad_credits, result.segment.coins);
    record_quest_wheel_spin();  // and saves the prize with the quest progress, once
    return result;
}

}  // namespace zf
