/*
 * Plays a list of steps: the builder calls fill steps_, and advance() spends each frame's time on
 * the step at step_index_, handing what is left to the next one. begin_step() resets a step before
 * it runs, and update_step() calls its tweeners and tells whether it has ended. Callbacks may call
 * kill(), so killed_ is checked again after they return.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

namespace zf {

namespace {

constexpr double BACK_OVERSHOOT = 1.70158;  // about 10 % past the target
// Frame times add up with rounding error; a step this close to its end is finished.
constexpr double TIME_EPSILON = 1e-9;

double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear: return t;
        case Trans::Sine: return 1.0 - std::cos(t * M_PI / 2.0);
        case Trans::Quad: return t * t;
        case Trans::Cubic: return t * t * t;
        // Dips below zero first: t = 0.5 gives about -0.088.
        case Trans::Back: return (BACK_OVERSHOOT + 1.0) * t * t * t - BACK_OVERSHOOT * t * t;
    }
    return t;
}

}  // namespace

double ease_value(Trans trans, Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::In: return ease_in(trans, t);
        case Ease::Out: return 1.0 - ease_in(trans, 1.0 - t);
        case Ease::InOut:
            return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0 : 1.0 - ease_in(trans, 2.0 - 2.0 * t) / 2.0;
    }
    return t;
}

// Holds the owner's life record instead of the node, so is_valid() can ask it later. Without an
// owner the tween is never valid and advance() does nothing.
Tween::Tween(const Node* owner) : owner_(owner ? owner->life() : nullptr) {}

double Tween::Step::length() const {
    double len = 0;
    for (const auto& tw : tweeners) len = std::max(len, tw.delay + tw.duration);
    return len;
}

Tween& Tween::add_tweener(double duration, std::function<void()> on_start, std::function<void(double)> on_update) {
    Tweener tw;
    tw.duration = std::max(0.0, duration);
    tw.trans = default_trans_;
    tw.ease = default_ease_;
    tw.on_start = std::move(on_start);
    tw.on_update = std::move(on_update);
    // The first tweener opens a step even after parallel(), so last() has something to return from
    // then on.
    if (steps_.empty() || !(join_next_ || parallel_mode_)) steps_.emplace_back();
    steps_.back().tweeners.push_back(std::move(tw));
    join_next_ = false;
    return *this;
}

Tween::Tweener& Tween::last() { return steps_.back().tweeners.back(); }

Tween& Tween::tween_interval(double duration) { return add_tweener(duration, nullptr, nullptr); }

Tween& Tween::tween_callback(std::function<void()> fn) {
    // With no duration, the callback is due as soon as its step begins, or once its delay has
    // passed.
    add_tweener(0, nullptr, nullptr);
    last().callback = std::move(fn);
    return *this;
}

Tween& Tween::parallel() { join_next_ = true; return *this; }
Tween& Tween::set_parallel(bool on) { parallel_mode_ = on; return *this; }
Tween& Tween::chain() { parallel_mode_ = false; join_next_ = false; return *this; }

Tween& Tween::set_trans(Trans t) {
    default_trans_ = t;
    if (!steps_.empty()) last().trans = t;
    return *this;
}

Tween& Tween::set_ease(Ease e) {
    default_ease_ = e;
    if (!steps_.empty()) last().ease = e;
    return *this;
}

Tween& Tween::set_delay(double seconds) {
    if (!steps_.empty()) last().delay = std::max(0.0, seconds);
    return *this;
}

// A negative count becomes 0 and so repeats for ever.
Tween& Tween::set_loops(int loops) { loops_ = std::max(0, loops); return *this; }

void Tween::kill() { killed_ = true; }

void Tween::begin_step(Step& step) {
    // Cleared on each turn of a loop, so on_start runs again and value tweeners read a fresh start
    // value.
    for (auto& tw : step.tweeners) tw.started = tw.done = false;
    step_started_ = true;
    step_elapsed_ = 0;
}

bool Tween::update_step(Step& step) {
    for (auto& tw : step.tweeners) {
        if (killed_) return false;
        if (tw.done) continue;
        double local = step_elapsed_ - tw.delay;
        if (local < 0) continue;
        if (!tw.started) {
            tw.started = true;
            // Must come before on_update, which for value tweeners interpolates from the start
            // stored here.
            if (tw.on_start) tw.on_start();
            if (tw.callback) tw.callback();
            if (killed_) return false;
        }
        if (tw.on_update) {
            double t = tw.duration > 0 ? std::min(local / tw.duration, 1.0) : 1.0;
            // Snaps to the exact end, so rounding error cannot leave the value just short of its
            // target.
            if (local >= tw.duration - TIME_EPSILON) t = 1.0;
            tw.on_update(ease_value(tw.trans, tw.ease, t));
        }
        if (local >= tw.duration - TIME_EPSILON) tw.done = true;
    }
    return step_elapsed_ >= step.length() - TIME_EPSILON;
}

double Tween::loop_length() const {
    double len = 0;
    for (const auto& step : steps_) len += step.length();
    return len;
}

void Tween::advance(double dt) {
    if (!is_valid()) return;
    if (steps_.empty()) {
        done_ = true;
        finished.emit();
        return;
    }
    double remaining = std::max(0.0, dt);
    while (!killed_ && !done_) {
        Step& step = steps_[step_index_];
        if (!step_started_) begin_step(step);
        // A step of 0.3 s at 0.25 s takes 0.05 of a 0.1 s frame; the other 0.05 goes to the next
        // step.
        double used = std::min(remaining, std::max(0.0, step.length() - step_elapsed_));
        step_elapsed_ += used;
        remaining -= used;
        if (!update_step(step) || killed_) return;
        step_started_ = false;
        if (++step_index_ < steps_.size()) continue;
        step_index_ = 0;
        ++loops_done_;
        if (loops_ != 0 && loops_done_ >= loops_) {
            done_ = true;
            finished.emit();
            return;
        }
        // The next turn starts next frame when this one used up the time, and a turn that
        // takes no time runs once a frame instead of spinning for ever.
        if (remaining <= 0 || loop_length() <= 0) return;
    }
}

}  // namespace zf
