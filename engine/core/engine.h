// The engine: owns the node tree and runs frames.
//
// One frame, in this order (the game relies on it):
//   1. platform events are read; each input event goes to the global input handlers
//      (which see everything and consume nothing), then to the controls front to back,
//      then, if no control took it, to the nodes that asked for unhandled input;
//   2. the due fixed ticks run (60 per scaled second, at most 8 caught up per frame);
//   3. frame-waiters whose frame has come resume, then per-frame callbacks run in tree order;
//   4. timers and tweens advance by scaled time;
//   5. deferred calls run, first in first out;
//   6. freed nodes are destroyed;
//   7. a pending change of screen is applied;
//   8. layout;
//   9. drawing, layers in ascending order.
// The time scale multiplies the frame time given to callbacks, timers and tweens and feeds
// the tick accumulator; 0 freezes them all but not input, drawing, audio or the unscaled
// clock. With the virtual clock (--fast) every frame lasts exactly 1/60 s.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace zf {

class Timer;

struct EngineConfig {
    bool headless = false;
    bool fast = false;           // virtual clock: 1/60 s per frame, no sleeping
    uint64_t seed = 0;
    bool seeded = false;
    std::string root;            // the game root (assets, tools/)
    int window_width = 450;
    int window_height = 900;
};

class Engine {
public:
    static constexpr int TICKS_PER_SECOND = 60;
    static constexpr double TICK_SECONDS = 1.0 / TICKS_PER_SECOND;
    static constexpr int MAX_TICKS_PER_FRAME = 8;

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or nullptr.
    static Engine* instance();
    const EngineConfig& config() const { return config_; }

    // --- Tree ----------------------------------------------------------------------------
    Node& root() { return *root_; }
    // Persistent objects live beside the screen under the root and survive every change of
    // screen (the shared game state is one). They are added before the first screen.
    template <class T>
    T* add_global(std::unique_ptr<T> node) {
        T* raw = node.get();
        add_global_node(std::move(node));
        return raw;
    }
    void add_global_node(std::unique_ptr<Node> node);
    std::vector<Node*> group_members(const std::string& group) const;

    // --- Screens -------------------------------------------------------------------------
    using ScreenFactory = std::function<std::unique_ptr<Node>()>;
    void register_screen(const std::string& path, ScreenFactory factory);
    bool has_screen(const std::string& path) const;
    // Asks for a change of screen at the end of this frame. An unknown path leaves the
    // current screen in place, logs, and returns false.
    bool change_screen(const std::string& path);
    // Replaces the screen with a node built by the caller, at the end of this frame.
    void change_screen_to(std::unique_ptr<Node> screen, const std::string& path = {});
    Node* current_screen() const { return screen_; }
    const std::string& current_screen_path() const { return screen_path_; }

    // --- Time ----------------------------------------------------------------------------
    void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }
    double time_scale() const { return time_scale_; }
    double frame_delta() const { return frame_delta_; }  // scaled seconds of this frame
    double real_delta() const { return real_delta_; }
    uint64_t frame_number() const { return frame_number_; }
    uint64_t tick_number() const { return tick_number_; }
    // Unscaled milliseconds since the engine started (virtual under --fast).
    double msec_since_start() const { return elapsed_real_ * 1000.0; }

    // --- Waiting -------------------------------------------------------------------------
    // Every continuation is bound to an owner (may be nullptr) and dropped when it is gone.
    void call_deferred(const Node* owner, std::function<void()> fn);
    // Resumes `frames` frames later, in step 3 of that frame.
    void wait_frames(const Node* owner, int frames, std::function<void()> fn);
    // One-shot timer on scaled time.
    void create_timer(const Node* owner, double seconds, std::function<void()> fn);
    // A tween that starts on its own and belongs to owner.
    std::shared_ptr<Tween> create_tween(const Node* owner);

    // --- Input ---------------------------------------------------------------------------
    void push_event(const InputEvent& event);
    // Whether events wait for this frame's input dispatch.
    bool has_queued_input() const { return !events_.empty(); }
    // Sees every event first; consumes none. Dropped when the owner is gone.
    uint64_t add_global_input_handler(const Node* owner, std::function<void(const InputEvent&)> fn);
    void remove_global_input_handler(uint64_t id);

    // --- Hooks set by the layers above ---------------------------------------------------
    std::function<void()> poll_platform;                   // step 1: read platform events
    std::function<bool(const InputEvent&)> dispatch_gui;   // step 1: controls; true if taken
    std::vector<std::function<void()>> frame_services;     // step 1: e.g. HTTP completions
    std::function<void()> layout_pass;                     // step 8
    std::function<void()> draw_pass;                       // step 9

    // --- Running -------------------------------------------------------------------------
    // Runs one frame that lasted real_dt seconds (ignored under the virtual clock).
    void step_frame(double real_dt = TICK_SECONDS);
    void step_frames(int count, double real_dt = TICK_SECONDS);
    // Steps frames until cond() holds (checked after each frame); false if max_frames ran out.
    bool step_until(const std::function<bool()>& cond, int max_frames);
    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    // --- Internal (used by Node and Timer) -----------------------------------------------
    void defer_destroy(std::unique_ptr<Node> node);
    void register_timer(Timer* timer);
    void unregister_timer(Timer* timer);

private:
    struct Deferred {
        std::shared_ptr<NodeLife> owner;
        bool bound;
        std::function<void()> fn;
        bool alive() const { return !bound || (owner && owner->alive_for_continuations()); }
    };
    struct FrameWait {
        Deferred call;
        uint64_t frame;
    };
    struct OwnedTimer {
        Deferred call;
        double left;
    };
    struct GlobalHandler {
        uint64_t id;
        Deferred owner;
        std::function<void(const InputEvent&)> fn;
    };

    EngineConfig config_;
    std::unique_ptr<Node> root_;
    Node* screen_ = nullptr;
    std::string screen_path_;
    std::map<std::string, ScreenFactory> screens_;
    std::unique_ptr<Node> pending_screen_;
    std::string pending_path_;
    bool screen_change_pending_ = false;

    double time_scale_ = 1.0;
    double frame_delta_ = 0;
    double real_delta_ = 0;
    double tick_accumulator_ = 0;
    double elapsed_real_ = 0;
    uint64_t frame_number_ = 0;
    uint64_t tick_number_ = 0;
    bool quit_requested_ = false;
    int exit_code_ = 0;

    std::deque<InputEvent> events_;
    std::vector<GlobalHandler> global_handlers_;
    uint64_t next_handler_id_ = 0;
    std::deque<Deferred> deferred_;
    std::vector<FrameWait> frame_waits_;
    std::vector<OwnedTimer> owned_timers_;
    std::vector<Handle<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Node>> graveyard_;

    static Deferred bind(const Node* owner, std::function<void()> fn);
    void dispatch_input();
    void run_ticks();
    void run_frame_callbacks();
    void advance_timers_and_tweens();
    void run_deferred();
    void destroy_freed();
    void apply_screen_change();
    std::vector<Node*> tree_snapshot() const;
    void tree_snapshot(std::vector<Node*>& out) const;
    std::vector<Handle<Node>>& tree_handles();
    // Buffers of the tree walks, kept so that frames do not allocate.
    mutable std::vector<Node*> snapshot_stack_;
    std::vector<Node*> snapshot_nodes_;
    std::vector<Handle<Node>> snapshot_handles_;
    uint64_t snapshot_version_ = 0;  // Node::shape_version() when snapshot_handles_ was made
};

}  // namespace zf
