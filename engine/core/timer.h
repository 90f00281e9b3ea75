// Timers on scaled time. A Timer node counts down while it is in the tree and sends
// `timeout`; it dies with its owner like any child. For a one-off wait there is
// Engine::create_timer, whose callback is bound to an owner node.
#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zf {

class Timer : public Node {
public:
    explicit Timer(double wait_time = 1.0, bool one_shot = false, bool autostart = false);

    void start(double wait_time = -1);  // -1 keeps the set wait time
    void stop();
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? left_ : 0; }
    double wait_time() const { return wait_time_; }
    void set_wait_time(double s) { wait_time_ = s; }
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool on) { one_shot_ = on; }

    // Called by the engine with scaled time.
    void advance(double dt);

    Signal<> timeout;

    void enter_tree() override;
    void exit_tree() override;

private:
    double wait_time_;
    double left_ = 0;
    bool one_shot_;
    bool autostart_;
    bool running_ = false;
};

}  // namespace zf
