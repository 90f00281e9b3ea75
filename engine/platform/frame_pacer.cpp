#include "engine/platform/frame_pacer.h"

#include <thread>

namespace zf {

namespace {

// Sleeps are woken this long before the deadline; the rest is spun through.
constexpr std::chrono::microseconds SPIN_MARGIN{1500};

}  // namespace

FramePacer::FramePacer(double period_seconds)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period_seconds))) {}

FramePacer::Clock::time_point FramePacer::next_deadline(Clock::time_point now) {
    deadline_ = started_ ? deadline_ + period_ : now + period_;
    started_ = true;
    if (now - deadline_ > RESYNC_MARGIN) deadline_ = now;
    return deadline_;
}

void FramePacer::wait(Clock::time_point deadline) const {
    if (Clock::now() + SPIN_MARGIN < deadline) std::this_thread::sleep_until(deadline - SPIN_MARGIN);
    while (Clock::now() < deadline) std::this_thread::yield();
}

}  // namespace zf
