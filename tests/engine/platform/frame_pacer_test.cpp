// The native loop's frame deadlines: a fixed schedule that late frames catch up with, and a
// fresh start after a stall. The clock is given, so nothing here depends on timing.
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.h"

namespace zf {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, DeadlinesKeepTheirScheduleThroughLateFramesAndRestartAfterAStall) {
    FramePacer pacer(1.0 / 60);
    const Clock::time_point start{};
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    // Frames whose work ends early or late (within the margin) keep the schedule: 300
    // deadlines span exactly 300 periods, so 60 frames a second hold however each wait ends.
    Clock::time_point deadline = pacer.next_deadline(start + 3ms);
    EXPECT_EQ(deadline, start + 3ms + period);
    const Clock::time_point first = deadline;
    for (int frame = 1; frame < 300; ++frame) {
        const auto work = frame % 7 == 0 ? 30ms : 4ms;  // some frames overrun their period
        deadline = pacer.next_deadline(deadline + work);
    }
    EXPECT_EQ(deadline, first + 299 * period);

    // A stall longer than the margin starts the schedule again from now, with no burst of
    // frames to make the lost time up.
    const Clock::time_point after_stall = deadline + 2s;
    EXPECT_EQ(pacer.next_deadline(after_stall), after_stall);
    EXPECT_EQ(pacer.next_deadline(after_stall + 5ms), after_stall + period);
}

TEST(FramePacer, AWaitForAPassedDeadlineReturnsAtOnceAndAFutureOneIsNotLeftEarly) {
    FramePacer pacer(1.0 / 60);
    const Clock::time_point before = Clock::now();
    pacer.wait(before - 1s);
    EXPECT_LT(Clock::now() - before, 500ms) << "waited for a deadline already passed";
    const Clock::time_point deadline = Clock::now() + 3ms;
    pacer.wait(deadline);
    EXPECT_GE(Clock::now(), deadline);
}

}  // namespace
}  // namespace zf
