// Node tree.
//
// Every object of a running game is a node: screens, controls, drawings, timers, players.
// A node owns its children (in order, each with a name) and is owned by its parent; the
// tree's root belongs to the engine. Freeing a node (queue_free) detaches it at once and
// destroys it at the end of the frame, after the handler that freed it has returned; weak
// handles (Handle<T>) then answer "gone", and signals, timers and tweens bound to it die
// with it.
//
// Hooks: ready() runs once, when the node first enters the tree, after its children have
// entered and synchronously inside the add_child call; enter_tree()/exit_tree() run on
// every entry and exit. process(dt) runs every frame and tick(dt) on every fixed tick while
// the node is in the tree and the matching switch is on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

class Engine;
class Node;
struct InputEvent;

// Shared by a node and its handles; cleared when the node is destroyed.
struct NodeLife {
    Node* node = nullptr;
    bool freeing = false;  // queue_free was called: continuations bound to it stop now
    bool alive_for_continuations() const { return node && !freeing; }
};

// Weak handle: answers nullptr once the node is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* node);  // NOLINT: implicit on purpose, like a pointer
    T* get() const { return life_ && life_->node ? static_cast<T*>(life_->node) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }  // only on a handle known to be alive
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

private:
    std::shared_ptr<NodeLife> life_;
};

// What a node is, for the walks over the whole tree that every frame makes (drawing, layout):
// testing a flag costs nothing, where a dynamic_cast compares type names.
enum NodeTraits : uint8_t {
    NODE_CANVAS_ITEM = 1,   // a CanvasItem (engine/render)
    NODE_CANVAS_LAYER = 2,  // a CanvasLayer (engine/render)
    NODE_CONTROL = 4,       // a Control (engine/ui)
};

class Node {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    uint8_t traits() const { return traits_; }

    // --- Names and lookup ----------------------------------------------------------------
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // Direct child by name, or nullptr.
    Node* find_child(std::string_view name) const;
    // Node by relative path "A/B/C" ("." is this node, ".." the parent), or nullptr.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const { return dynamic_cast<T*>(get_node(path)); }

    // --- Children ------------------------------------------------------------------------
    // Appends a child (drawn above earlier siblings) and returns it. Internal children are
    // a composite node's own parts; they are left out of children() listings.
    template <class T>
    T* add_child(std::unique_ptr<T> child, bool internal = false) {
        T* raw = child.get();
        add_child_node(std::move(child), internal);
        return raw;
    }
    // Convenience: constructs a T in place as the last child.
    template <class T, class... Args>
    T* make_child(Args&&... args) { return add_child(std::make_unique<T>(std::forward<Args>(args)...)); }
    void add_child_node(std::unique_ptr<Node> child, bool internal = false);
    // Detaches a child at once and hands it back to the caller.
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves a child to an index among all children (negative counts from the end).
    void move_child(Node* child, int index);
    Node* parent() const { return parent_; }
    int child_count(bool include_internal = false) const;
    Node* child(int index, bool include_internal = false) const;
    std::vector<Node*> children(bool include_internal = false) const;
    int index_in_parent() const;
    bool is_ancestor_of(const Node* other) const;
    // Counts every change of any parent's children (added, removed, moved), so a walk of a
    // tree can be kept until the tree changes.
    static uint64_t shape_version();

    // --- Lifetime ------------------------------------------------------------------------
    // Detaches now and destroys at the end of the frame.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    bool is_inside_tree() const { return inside_tree_; }
    const std::shared_ptr<NodeLife>& life() const { return life_; }
    Engine* engine() const;

    // --- Groups --------------------------------------------------------------------------
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(const std::string& group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // --- Processing ----------------------------------------------------------------------
    void set_process(bool on) { process_on_ = on; }
    bool is_processing() const { return process_on_; }
    void set_tick_process(bool on) { tick_on_ = on; }
    bool is_tick_processing() const { return tick_on_; }
    void set_unhandled_input(bool on) { unhandled_input_on_ = on; }
    bool wants_unhandled_input() const { return unhandled_input_on_; }

    // --- Hooks ---------------------------------------------------------------------------
    virtual void ready() {}
    virtual void enter_tree() {}
    virtual void exit_tree() {}
    virtual void process(double /*dt*/) {}
    virtual void tick(double /*dt*/) {}
    // Input no control took (the system back request among it). Return true to consume.
    virtual bool unhandled_input(const InputEvent& /*event*/) { return false; }

protected:
    void add_traits(uint8_t traits) { traits_ |= traits; }

private:
    friend class Engine;
    uint8_t traits_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<bool> internal_;  // parallel to children_
    std::shared_ptr<NodeLife> life_;
    std::vector<std::string> groups_;
    bool inside_tree_ = false;
    bool ready_done_ = false;
    bool queued_free_ = false;
    bool process_on_ = true;
    bool tick_on_ = true;
    bool unhandled_input_on_ = false;

    void propagate_enter();
    void propagate_exit();
    void propagate_ready();
};

template <class T>
Handle<T>::Handle(T* node) : life_(node ? node->life() : nullptr) {}

// A callable bound to an owner node: calling it after the owner is destroyed does nothing.
template <class... Args>
class Bound {
public:
    Bound() = default;
    Bound(const Node* owner, std::function<void(Args...)> fn)
        : owner_(owner ? owner->life() : nullptr), has_owner_(owner != nullptr), fn_(std::move(fn)) {}
    bool valid() const { return fn_ && (!has_owner_ || (owner_ && owner_->alive_for_continuations())); }
    void operator()(Args... args) const {
        if (valid()) fn_(args...);
    }

private:
    std::shared_ptr<NodeLife> owner_;
    bool has_owner_ = false;
    std::function<void(Args...)> fn_;
};

}  // namespace zf
