/*
 * Keeps the ownership tree of nodes: attaching, detaching, reordering and looking up children, and
 * telling subtrees when they enter or leave the running tree. Each node owns its children through
 * unique pointers, with a parallel list marking the internal ones, so both lists must change
 * together. Attaching under a node that is inside the tree sends the whole subtree through the
 * enter pass and then the ready pass; detaching sends it through the exit pass. A shared counter
 * goes up with each add, remove or move, which lets a stored walk of the tree be checked for
 * staleness. Deferred freeing is built on detaching: the node leaves its parent at once and the
 * engine receives ownership.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace zf {

Node::Node() : life_(std::make_shared<NodeLife>()) { life_->node = this; }

Node::Node(std::string name) : Node() { name_ = std::move(name); }

Node::~Node() {
    // Handles answer "gone" from here on, even while the children below are destroyed.
    life_->node = nullptr;
    // Children go last to first, so later siblings never outlive earlier ones.
    while (!children_.empty()) {
        children_.back().reset();
        children_.pop_back();
    }
}

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Walks the path one part at a time. Empty parts and "." stay on the current node, so "" gives
// this node and "A//B" equals "A/B". A missing child, or ".." above the topmost node, makes the
// walk end with nullptr.
Node* Node::get_node(std::string_view path) const {
    const Node* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") at = at->parent_;
        else if (!part.empty() && part != ".") at = at->find_child(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(at);
}

// One counter for all trees, so a change in a detached subtree also makes a stored walk look
// stale.
static uint64_t g_shape_version = 0;

uint64_t Node::shape_version() { return g_shape_version; }

void Node::add_child_node(std::unique_ptr<Node> child, bool internal) {
    if (!child) return;
    if (child->parent_) {
        log_line("[Engine] add_child: node '" + child->name_ + "' already has a parent");
        return;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    ++g_shape_version;
    children_.push_back(std::move(child));
    internal_.push_back(internal);
    // The whole subtree enters before any ready() runs, so a ready hook finds its descendants
    // already inside the tree.
    if (inside_tree_) {
        raw->propagate_enter();
        raw->propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() != child) continue;
        std::unique_ptr<Node> owned = std::move(children_[i]);
        ++g_shape_version;
        children_.erase(children_.begin() + static_cast<long>(i));
        internal_.erase(internal_.begin() + static_cast<long>(i));
        // The exit hooks run after the child has left the list but before its parent pointer is
        // cleared, so exit_tree() can still reach parent().
        if (owned->inside_tree_) owned->propagate_exit();
        owned->parent_ = nullptr;
        return owned;
    }
    return nullptr;
}

void Node::move_child(Node* child, int index) {
    int from = -1;
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) from = static_cast<int>(i);
    if (from < 0) return;
    int n = static_cast<int>(children_.size());
    // With four children, -1 becomes 3 and 9 is clamped to 3. The index is the final position,
    // since the child is taken out before being inserted again. No enter or exit hooks run.
    if (index < 0) index += n;
    index = std::clamp(index, 0, n - 1);
    auto owned = std::move(children_[from]);
    ++g_shape_version;
    bool internal = internal_[from];
    children_.erase(children_.begin() + from);
    internal_.erase(internal_.begin() + from);
    children_.insert(children_.begin() + index, std::move(owned));
    internal_.insert(internal_.begin() + index, internal);
}

int Node::child_count(bool include_internal) const {
    if (include_internal) return static_cast<int>(children_.size());
    return static_cast<int>(std::count(internal_.begin(), internal_.end(), false));
}

Node* Node::child(int index, bool include_internal) const {
    int seen = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!include_internal && internal_[i]) continue;
        // Counts only the children that qualify: if the second of three is internal, index 1 gives
        // the third. A negative or too large index gives nullptr.
        if (seen++ == index) return children_[i].get();
    }
    return nullptr;
}

std::vector<Node*> Node::children(bool include_internal) const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (size_t i = 0; i < children_.size(); ++i)
        if (include_internal || !internal_[i]) out.push_back(children_[i].get());
    return out;
}

int Node::index_in_parent() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::queue_free() {
    if (queued_free_) return;
    // Set before detaching, so an exit hook that calls queue_free() again returns early.
    queued_free_ = true;
    Engine* eng = Engine::instance();
    std::unique_ptr<Node> owned;
    if (parent_) owned = parent_->remove_child(this);
    if (!owned) {
        // A root-level or unowned node cannot be handed over; the engine's root never is.
        log_line("[Engine] queue_free: node '" + name_ + "' has no parent; not freed");
        queued_free_ = false;
        return;
    }
    life_->freeing = true;
    if (eng) eng->defer_destroy(std::move(owned));
    // Without an engine there is no frame end to wait for: destroy now.
}

Engine* Node::engine() const { return inside_tree_ ? Engine::instance() : nullptr; }

void Node::add_to_group(const std::string& group) {
    if (!is_in_group(group)) groups_.push_back(group);
}

void Node::remove_from_group(const std::string& group) {
    groups_.erase(std::remove(groups_.begin(), groups_.end(), group), groups_.end());
}

bool Node::is_in_group(const std::string& group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::propagate_enter() {
    inside_tree_ = true;
    enter_tree();
    // Index loop: an enter hook may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter();
}

void Node::propagate_exit() {
    // Last child first and children before their parent, the reverse of entering. The flag is
    // cleared after exit_tree(), so engine() still answers inside the hook.
    for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_exit();
    exit_tree();
    inside_tree_ = false;
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // A child's ready() may have detached this node, hence the second check. The flag is never
    // reset, so entering the tree again does not repeat ready().
    if (!ready_done_ && inside_tree_) {
        ready_done_ = true;
        ready();
    }
}

}  // namespace zf
