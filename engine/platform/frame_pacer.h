// Paces the native loop to 60 frames a second where nothing else does (no vertical sync, or
// headless on the real clock).
//
// Each frame has an absolute deadline, the previous one plus a period, so the errors of single
// waits do not add up; a loop that falls far behind (a stall, a debugger) starts counting
// again from the moment it catches up instead of rushing frames to make the time up. The wait
// sleeps until shortly before the deadline (a sleep can overshoot by a millisecond) and spins
// through the rest.
#pragma once

#include <chrono>

namespace zf {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double period_seconds);

    // The next frame's deadline, asked for once a frame's work is done at `now`: the previous
    // deadline plus a period (the first: now plus a period). One that `now` has passed by more
    // than the resync margin moves to `now`.
    Clock::time_point next_deadline(Clock::time_point now);
    // Returns at the next deadline, or at once when it has passed.
    void wait(Clock::time_point deadline) const;

    // How far behind a deadline may fall before the pacing starts again from now.
    static constexpr std::chrono::milliseconds RESYNC_MARGIN{100};

private:
    Clock::duration period_;
    Clock::time_point deadline_{};
    bool started_ = false;
};

}  // namespace zf
