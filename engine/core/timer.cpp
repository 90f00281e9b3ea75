/*
 * Counts left_ down by dt and emits `timeout` when it runs out; entering the tree registers the
 * timer with the engine and leaving unregisters it.
 */
#include "engine/core/timer.h"

#include "engine/core/engine.h"

namespace zf {

Timer::Timer(double wait_time, bool one_shot, bool autostart)
    : wait_time_(wait_time), one_shot_(one_shot), autostart_(autostart) {}

void Timer::start(double wait_time) {
    if (wait_time > 0) wait_time_ = wait_time;
    left_ = wait_time_;
    running_ = true;
}

void Timer::stop() { running_ = false; }

void Timer::enter_tree() {
    if (Engine* eng = Engine::instance()) eng->register_timer(this);
    if (autostart_ && !running_) start();
}

void Timer::exit_tree() {
    if (Engine* eng = Engine::instance()) eng->unregister_timer(this);
}

void Timer::advance(double dt) {
    if (!running_) return;
    left_ -= dt;
    if (left_ > 1e-9) return;
    if (one_shot_) {
        running_ = false;
    } else {
        // Keep the rhythm: carry the overshoot into the next period.
        left_ += wait_time_;
        // With a wait of 1, 0.2 left and a dt of 2.5, left_ is still -1.3 here, so the missed
        // periods are dropped.
        if (left_ <= 0) left_ = wait_time_;
    }
    // Emitted last, so a start() or stop() made by a handler is not overwritten.
    timeout.emit();
}

}  // namespace zf
