/*
 * Drives the node tree one frame at a time: step_frame() runs input, fixed ticks, frame callbacks,
 * timers and tweens, deferred calls, destruction and the screen change in a set order, then the
 * layout and draw hooks. Requests made during a frame (events, deferred calls, nodes to destroy,
 * the next screen) are queued and carried out at their own step. Queued callbacks are bound to an
 * owner node and are skipped once it has died. Passes over the tree use handles, because a
 * callback may free nodes that are still to be visited.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/timer.h"

namespace zf {

static Engine* g_engine = nullptr;

Engine* Engine::instance() { return g_engine; }

Engine::Engine(EngineConfig config) : config_(std::move(config)), root_(std::make_unique<Node>("root")) {
    if (g_engine) log_line("[Engine] a second engine replaces the first");
    g_engine = this;
    // The root is never added to a parent, so its tree flags are set by hand.
    root_->inside_tree_ = true;
    root_->ready_done_ = true;
}

Engine::~Engine() {
    // Leave the tree in order so exit hooks see a whole tree, then destroy everything.
    for (Node* child : root_->children(true)) root_->remove_child(child).reset();
    // Exit hooks run above may have queued more nodes, so this comes after the tree is emptied.
    graveyard_.clear();
    tweens_.clear();
    // An engine that has been replaced must leave the pointer to its successor alone.
    if (g_engine == this) g_engine = nullptr;
}

// --- Tree --------------------------------------------------------------------------------

void Engine::add_global_node(std::unique_ptr<Node> node) {
    Node* raw = node.get();
    root_->add_child_node(std::move(node));
    // Globals stay in front of the screen so they process first.
    if (screen_) root_->move_child(raw, screen_->index_in_parent());
}

// Depth first, parents before children, with an explicit stack instead of recursion. Children are
// pushed last to first so that the first is popped next: a root with children A and B, where A has
// child C, gives root, A, C, B.
void Engine::tree_snapshot(std::vector<Node*>& out) const {
    out.clear();
    std::vector<Node*>& stack = snapshot_stack_;
    stack.assign(1, root_.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        out.push_back(n);
        const auto& kids = n->children_;
        for (size_t i = kids.size(); i-- > 0;) stack.push_back(kids[i].get());
    }
}

std::vector<Node*> Engine::tree_snapshot() const {
    std::vector<Node*> out;
    tree_snapshot(out);
    return out;
}

// Handles to every node in tree order, in a buffer reused from pass to pass and walked
// again only when the tree has changed.
std::vector<Handle<Node>>& Engine::tree_handles() {
    // The emptiness test forces a walk on first use, even if the version happens to match.
    if (snapshot_version_ == Node::shape_version() && !snapshot_handles_.empty()) return snapshot_handles_;
    snapshot_version_ = Node::shape_version();
    tree_snapshot(snapshot_nodes_);
    snapshot_handles_.clear();
    for (Node* n : snapshot_nodes_) snapshot_handles_.emplace_back(n);
    return snapshot_handles_;
}

std::vector<Node*> Engine::group_members(const std::string& group) const {
    std::vector<Node*> out;
    for (Node* n : tree_snapshot())
        if (n->is_in_group(group)) out.push_back(n);
    return out;
}

void Engine::defer_destroy(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

void Engine::register_timer(Timer* timer) { timers_.emplace_back(timer); }

void Engine::unregister_timer(Timer* timer) {
    // Handles whose timer has already been destroyed are swept out along the way.
    std::erase_if(timers_, [timer](const Handle<Timer>& h) { return !h || h.get() == timer; });
}

// --- Screens -----------------------------------------------------------------------------

void Engine::register_screen(const std::string& path, ScreenFactory factory) { screens_[path] = std::move(factory); }

bool Engine::has_screen(const std::string& path) const { return screens_.count(path) != 0; }

// The last request before the switch wins, so a screen handed to change_screen_to() earlier is
// dropped here. An unknown path leaves an earlier request standing.
bool Engine::change_screen(const std::string& path) {
    if (!has_screen(path)) {
        log_line("[Engine] unknown screen: " + path);
        return false;
    }
    pending_screen_.reset();
    pending_path_ = path;
    screen_change_pending_ = true;
    return true;
}

void Engine::change_screen_to(std::unique_ptr<Node> screen, const std::string& path) {
    pending_screen_ = std::move(screen);
    pending_path_ = path;
    screen_change_pending_ = true;
}

void Engine::apply_screen_change() {
    if (!screen_change_pending_) return;
    // Cleared before anything is built, so a change requested by a factory or by a screen's hooks
    // is kept for the next frame.
    screen_change_pending_ = false;
    std::unique_ptr<Node> next = std::move(pending_screen_);
    std::string path = std::move(pending_path_);
    // Without a ready-made screen, the path picks the factory. If that yields nothing, the current
    // screen stays, since it has not been removed yet.
    if (!next) {
        auto it = screens_.find(path);
        if (it != screens_.end()) next = it->second();
        if (!next) {
            log_line("[Engine] screen could not be built: " + path);
            return;
        }
    }
    if (screen_) {
        std::unique_ptr<Node> old = root_->remove_child(screen_);
        // Cleared before the old screen is destroyed, so its destructors cannot reach it through
        // screen_.
        screen_ = nullptr;
        old.reset();
    }
    if (next->name().empty()) next->set_name("Screen");
    // Set before the node enters the tree, so code run on entry already finds the new screen as
    // the current one.
    screen_ = next.get();
    screen_path_ = path;
    root_->add_child_node(std::move(next));
}

// --- Waiting -----------------------------------------------------------------------------

Engine::Deferred Engine::bind(const Node* owner, std::function<void()> fn) {
    // The flag records whether there was an owner, which sets an ownerless call apart from one
    // whose owner has died.
    return {owner ? owner->life() : nullptr, owner != nullptr, std::move(fn)};
}

void Engine::call_deferred(const Node* owner, std::function<void()> fn) { deferred_.push_back(bind(owner, std::move(fn))); }

void Engine::wait_frames(const Node* owner, int frames, std::function<void()> fn) {
    // Zero or negative counts become 1, so the call cannot run in the current frame. A wait of 2
    // made in frame 10 is due in frame 12.
    frame_waits_.push_back({bind(owner, std::move(fn)), frame_number_ + static_cast<uint64_t>(std::max(frames, 1))});
}

void Engine::create_timer(const Node* owner, double seconds, std::function<void()> fn) {
    owned_timers_.push_back({bind(owner, std::move(fn)), seconds});
}

std::shared_ptr<Tween> Engine::create_tween(const Node* owner) {
    auto tween = std::make_shared<Tween>(owner);
    tweens_.push_back(tween);
    return tween;
}

// --- Input -------------------------------------------------------------------------------

void Engine::push_event(const InputEvent& event) { events_.push_back(event); }

uint64_t Engine::add_global_input_handler(const Node* owner, std::function<void(const InputEvent&)> fn) {
    uint64_t id = ++next_handler_id_;
    // The bound call has no function and serves only as the owner's life check; the real handler
    // takes an event and is stored beside it.
    global_handlers_.push_back({id, bind(owner, nullptr), std::move(fn)});
    return id;
}

void Engine::remove_global_input_handler(uint64_t id) {
    std::erase_if(global_handlers_, [id](const GlobalHandler& h) { return h.id == id; });
}

void Engine::dispatch_input() {
    if (poll_platform) poll_platform();
    while (!events_.empty()) {
        // Taken off the queue before dispatch, because handlers may push events; those are handled
        // in this same pass.
        InputEvent ev = std::move(events_.front());
        events_.pop_front();
        std::erase_if(global_handlers_, [](const GlobalHandler& h) { return !h.owner.alive(); });
        auto handlers = global_handlers_;  // a handler may add or remove handlers
        for (const auto& h : handlers)
            if (h.owner.alive()) h.fn(ev);
        if (dispatch_gui && dispatch_gui(ev)) continue;
        // Unhandled input goes to the deepest, latest nodes first.
        auto nodes = tree_snapshot();
        for (size_t i = nodes.size(); i-- > 0;) {
            Node* n = nodes[i];
            Handle<Node> alive(n);
            if (!alive || !n->inside_tree_ || !n->unhandled_input_on_) continue;
            if (n->unhandled_input(ev)) break;
        }
    }
    for (auto& service : frame_services) service();
}

// --- Frame steps -------------------------------------------------------------------------

void Engine::run_ticks() {
    tick_accumulator_ += real_delta_ * time_scale_;
    int ran = 0;
    // The small tolerance keeps rounding from delaying a tick that is due. With 1.5 ticks
    // accumulated, one runs and the half carries over.
    while (tick_accumulator_ >= TICK_SECONDS - 1e-9 && ran < MAX_TICKS_PER_FRAME) {
        tick_accumulator_ -= TICK_SECONDS;
        ++ran;
        ++tick_number_;
        for (auto& h : tree_handles()) {
            // An earlier tick may have freed this node, which empties the handle, or taken it out
            // of the tree.
            Node* n = h.get();
            if (n && n->inside_tree_ && n->tick_on_) n->tick(TICK_SECONDS);
        }
    }
    // After a long stall the rest is dropped rather than replayed over later frames.
    if (ran == MAX_TICKS_PER_FRAME && tick_accumulator_ > TICK_SECONDS) tick_accumulator_ = 0;
}

void Engine::run_frame_callbacks() {
    // Waiters first; ones added while resuming wait for a later frame.
    std::vector<FrameWait> due;
    // Due waits are moved out before any is called, since a callback may add to frame_waits_ while
    // it runs.
    std::erase_if(frame_waits_, [&](FrameWait& w) {
        if (w.frame > frame_number_) return false;
        due.push_back(std::move(w));
        return true;
    });
    for (auto& w : due)
        if (w.call.alive()) w.call.fn();

    for (auto& h : tree_handles()) {
        Node* n = h.get();
        if (n && n->inside_tree_ && n->process_on_) n->process(frame_delta_);
    }
}

void Engine::advance_timers_and_tweens() {
    // Owned one-shot timers; callbacks may add new ones.
    std::vector<OwnedTimer> fired;
    // Counts scaled time, so a time scale of 0 holds these timers. With 0.02 s frames, a 0.05 s
    // timer goes 0.03, 0.01, -0.01 and fires on the third. Only the owner's life matters here,
    // whereas Timer nodes and tweens below also need to be inside the tree.
    for (auto& t : owned_timers_) t.left -= frame_delta_;
    std::erase_if(owned_timers_, [&](OwnedTimer& t) {
        if (!t.call.alive()) return true;
        if (t.left > 1e-9) return false;
        fired.push_back(std::move(t));
        return true;
    });
    for (auto& t : fired)
        if (t.call.alive()) t.call.fn();

    // Walks a copy, as a callback may register or unregister timers.
    auto timers = timers_;
    for (auto& h : timers)
        if (Timer* t = h.get(); t && t->is_inside_tree()) t->advance(frame_delta_);

    auto tweens = tweens_;  // callbacks may create tweens
    for (auto& tw : tweens) {
        const Node* owner = tw->owner();
        if (tw->is_valid() && owner && owner->is_inside_tree()) tw->advance(frame_delta_);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tw) { return !tw->is_valid(); });
}

void Engine::run_deferred() {
    // Calls made by deferred calls run in this same pass, after the earlier ones.
    for (int guard = 0; !deferred_.empty() && guard < 100000; ++guard) {
        // Moved out first because the call may append to the queue. The guard ends the pass after
        // 100000 calls and leaves the rest for the next frame, so a call that keeps queueing
        // itself cannot hang the engine.
        Deferred d = std::move(deferred_.front());
        deferred_.pop_front();
        if (d.alive()) d.fn();
    }
}

void Engine::destroy_freed() {
    while (!graveyard_.empty()) {
        // Destructors may queue further nodes. Those land in graveyard_ rather than in the list
        // being destroyed, and the loop runs until none are left.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Engine::step_frame(double real_dt) {
    // A 1 s stall counts as 0.25 s and a negative step as 0. Fast mode ignores the given time and
    // advances one tick's length.
    real_delta_ = config_.fast ? TICK_SECONDS : std::clamp(real_dt, 0.0, 0.25);
    frame_delta_ = real_delta_ * time_scale_;
    elapsed_real_ += real_delta_;
    ++frame_number_;

    dispatch_input();             // 1
    run_ticks();                  // 2
    frame_delta_ = real_delta_ * time_scale_;  // a tick may have changed the scale
    run_frame_callbacks();        // 3
    advance_timers_and_tweens();  // 4
    // Nodes queued by deferred calls are still destroyed in this frame. The screen switches after
    // that, once the tree passes are over, so layout and drawing already see the new one.
    run_deferred();               // 5
    destroy_freed();              // 6
    apply_screen_change();        // 7
    if (layout_pass) layout_pass();  // 8
    if (draw_pass) draw_pass();      // 9
}

void Engine::step_frames(int count, double real_dt) {
    for (int i = 0; i < count && !quit_requested_; ++i) step_frame(real_dt);
}

bool Engine::step_until(const std::function<bool()>& cond, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        step_frame(TICK_SECONDS);
        // Tested after each frame, so a condition that already holds still costs one frame.
        if (cond()) return true;
    }
    return false;
}

void Engine::quit(int exit_code) {
    // Only recorded here: the frame in progress finishes, and step_frames() stops before the next
    // one.
    quit_requested_ = true;
    exit_code_ = exit_code;
}

}  // namespace zf
