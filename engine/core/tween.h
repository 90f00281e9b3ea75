// Tweens: animations of values over scaled time, built from steps.
//
// A tween is a list of steps run one after the other; each step holds one or more
// tweeners that run side by side (parallel), and lasts as long as its longest member.
// A value tweener reads its start value when its step begins unless a start was given.
// A tween belongs to an owner node: it stops for good when the owner is destroyed and
// does not advance while the owner is out of the tree. Tweens made by the engine start on
// their own; several tweens on one value run in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/types.h"

namespace zf {

enum class Trans { Linear, Sine, Quad, Cubic, Back };
enum class Ease { In, Out, InOut };

// Maps progress t in [0, 1] through a curve. Back overshoots (goes past 1 on the way out).
double ease_value(Trans trans, Ease ease, double t);

template <class T>
inline T tween_lerp(const T& a, const T& b, double t) { return a + (b - a) * static_cast<float>(t); }
template <>
inline double tween_lerp<double>(const double& a, const double& b, double t) { return a + (b - a) * t; }
template <>
inline Color tween_lerp<Color>(const Color& a, const Color& b, double t) { return a.lerp(b, static_cast<float>(t)); }

class Tween {
public:
    explicit Tween(const Node* owner);

    // --- Building ------------------------------------------------------------------------
    // Animates a value from its current value (read by get when the step begins) to `to`.
    template <class T>
    Tween& tween_value(std::function<T()> get, std::function<void(T)> set, T to, double duration) {
        auto start = std::make_shared<T>();
        return add_tweener(duration, [get, start] { *start = get(); },
                           [set, start, to](double k) { set(tween_lerp(*start, to, k)); });
    }
    // Animates a value from an explicit start to `to` (the value is set to `from` at once
    // when the step begins).
    template <class T>
    Tween& tween_method(std::function<void(T)> set, T from, T to, double duration) {
        return add_tweener(duration, [] {}, [set, from, to](double k) { set(tween_lerp(from, to, k)); });
    }
    // Animates a value of another node; skipped when that node is gone.
    template <class N, class T>
    Tween& tween_property(N* target, T (N::*getter)() const, void (N::*setter)(T), T to, double duration) {
        Handle<N> h(target);
        return tween_value<T>([h, getter]() { return h ? (h.get()->*getter)() : T{}; },
                              [h, setter](T v) { if (h) (h.get()->*setter)(v); }, to, duration);
    }
    Tween& tween_interval(double duration);
    Tween& tween_callback(std::function<void()> fn);

    // The next tweener joins the previous one's step.
    Tween& parallel();
    // All following tweeners join the current step until chain() is called.
    Tween& set_parallel(bool on = true);
    Tween& chain();
    // Curve of the tweener added last (and of following ones).
    Tween& set_trans(Trans t);
    Tween& set_ease(Ease e);
    // Delay of the tweener added last, inside its step.
    Tween& set_delay(double seconds);
    // 0 repeats for ever; 1 (default) runs once.
    Tween& set_loops(int loops);

    // --- Control -------------------------------------------------------------------------
    // Stops without finishing: values stay where they are, `finished` is not sent.
    void kill();
    bool is_running() const { return !killed_ && !done_; }
    bool is_valid() const { return !killed_ && !done_ && owner_ && owner_->alive_for_continuations(); }
    // Advances by dt seconds (the engine calls this with scaled time).
    void advance(double dt);
    const Node* owner() const { return owner_ ? owner_->node : nullptr; }

    Signal<> finished;

private:
    struct Tweener {
        double duration = 0;
        double delay = 0;
        Trans trans = Trans::Linear;
        Ease ease = Ease::InOut;
        std::function<void()> on_start;
        std::function<void(double)> on_update;  // null for intervals and callbacks
        std::function<void()> callback;
        bool started = false;
        bool done = false;
    };
    struct Step {
        std::vector<Tweener> tweeners;
        double length() const;
    };

    std::shared_ptr<NodeLife> owner_;
    std::vector<Step> steps_;
    bool join_next_ = false;
    bool parallel_mode_ = false;
    Trans default_trans_ = Trans::Linear;
    Ease default_ease_ = Ease::InOut;
    int loops_ = 1;
    int loops_done_ = 0;
    size_t step_index_ = 0;
    double step_elapsed_ = 0;
    bool step_started_ = false;
    bool killed_ = false;
    bool done_ = false;

    Tween& add_tweener(double duration, std::function<void()> on_start, std::function<void(double)> on_update);
    Tweener& last();
    double loop_length() const;
    void begin_step(Step& step);
    // Updates the step's tweeners; true when the step has run its whole length.
    bool update_step(Step& step);
};

}  // namespace zf
