// Node tree: lookup, ordering, lifetime, groups, signals and bound callables.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/signal.h"

namespace zf {
namespace {

// Builds small trees under an engine's root and checks what holds as nodes are added, moved and
// freed. Freeing has two stages: queue_free() takes a node out of its parent, and the following
// step_frame() deletes it, so tests step a frame before they expect a handle to be dead. Signals,
// bound callables and engine waits are tied to an owning node and must fall silent once it is
// freed. Counters captured by reference show whether a callback ran.
TEST(NodeTree, LookupByNameAndRelativePath) {
    Engine engine;
    auto* menu = engine.root().make_child<Node>("Menu");
    auto* box = menu->make_child<Node>("GPHBox");
    auto* label = box->make_child<Node>("GPLabel");
    EXPECT_EQ(menu->get_node("GPHBox/GPLabel"), label);
    EXPECT_EQ(label->get_node("../.."), menu);
    EXPECT_EQ(label->get_node("."), label);
    EXPECT_EQ(menu->get_node("GPHBox/Missing"), nullptr);
    EXPECT_EQ(menu->get_node(""), menu);
}

TEST(NodeTree, MoveChildAndInternalChildren) {
    Node parent("p");
    auto* a = parent.make_child<Node>("a");
    auto* b = parent.make_child<Node>("b");
    // The second argument makes this an internal child: it is left out of child_count() and
    // children() unless they are asked to include it.
    auto* inner = parent.add_child(std::make_unique<Node>("inner"), true);
    auto* c = parent.make_child<Node>("c");
    parent.move_child(c, 0);
    EXPECT_EQ(parent.child_count(), 3);
    EXPECT_EQ(parent.child_count(true), 4);
    std::vector<Node*> expected{c, a, b};
    EXPECT_EQ(parent.children(), expected);
    EXPECT_EQ(parent.child(2, true), b);
    // The internal child keeps its place among the others, so the full order is now c, a, b,
    // inner.
    EXPECT_EQ(parent.child(3, true), inner);
    // An index of -1 means the very end, behind the internal child too: c, b, inner, a.
    parent.move_child(a, -1);
    EXPECT_EQ(parent.child(parent.child_count(true) - 1, true), a);
}

TEST(NodeTree, ReadyRunsOnceAfterChildrenInsideTheAdd) {
    std::vector<std::string> order;  // outlives the engine, whose teardown runs exit hooks
    Engine engine;
    struct Hooked : Node {
        std::vector<std::string>* o;
        Hooked(std::vector<std::string>* oo, std::string n) : Node(std::move(n)), o(oo) {}
        void enter_tree() override { o->push_back("enter " + name()); }
        void ready() override { o->push_back("ready " + name()); }
        void exit_tree() override { o->push_back("exit " + name()); }
    };
    auto parent = std::make_unique<Hooked>(&order, "parent");
    // No hook runs yet, because the parent is not in a tree. Adding it to the root then enters
    // from the top down and makes ready from the bottom up, all before add_child() returns.
    parent->add_child(std::make_unique<Hooked>(&order, "child"));
    auto* p = engine.root().add_child(std::move(parent));
    std::vector<std::string> expected{"enter parent", "enter child", "ready child", "ready parent"};
    EXPECT_EQ(order, expected);
    order.clear();
    auto detached = engine.root().remove_child(p);
    engine.root().add_child(std::move(detached));
    // Leaving and entering run again for a node that is put back, but ready does not.
    expected = {"exit child", "exit parent", "enter parent", "enter child"};
    EXPECT_EQ(order, expected);
}

TEST(NodeTree, HandlerMayFreeItsOwnParent) {
    Engine engine;
    auto* page = engine.root().make_child<Node>("page");
    auto* button = page->make_child<Node>("button");
    Signal<> pressed;
    Handle<Node> page_h(page), button_h(button);
    bool ran_after = false;
    pressed.connect(button, [&] {
        page->queue_free();
        // Detached at once, still valid until the frame ends.
        EXPECT_EQ(engine.root().child_count(), 0);
        EXPECT_TRUE(button_h.alive());
        EXPECT_EQ(button->name(), "button");
        ran_after = true;
    });
    pressed.emit();
    // The handler reached its last line although it freed the parent of its own receiver midway.
    EXPECT_TRUE(ran_after);
    EXPECT_TRUE(page_h.alive());
    engine.step_frame();
    EXPECT_FALSE(page_h.alive());
    EXPECT_FALSE(button_h.alive());
}

TEST(NodeTree, GroupMembersInTreeOrderAndLeaveWhenFreed) {
    Engine engine;
    auto* a = engine.root().make_child<Node>("a");
    auto* b = a->make_child<Node>("b");
    auto* c = engine.root().make_child<Node>("c");
    // c joins the group before b, yet b is expected first: members come in tree order, not in the
    // order they joined.
    c->add_to_group("values");
    b->add_to_group("values");
    std::vector<Node*> expected{b, c};
    EXPECT_EQ(engine.group_members("values"), expected);
    // Freeing a takes its child b along, and b drops out of the group without being removed from
    // it by hand.
    a->queue_free();
    engine.step_frame();
    expected = {c};
    EXPECT_EQ(engine.group_members("values"), expected);
}

TEST(Signals, DisconnectAutomaticallyWhenEitherEndIsFreed) {
    Engine engine;
    auto* receiver = engine.root().make_child<Node>("receiver");
    Signal<int> changed;
    int got = 0;
    changed.connect(receiver, [&](int v) { got = v; }, "_on_changed");
    EXPECT_TRUE(changed.is_connected(receiver, "_on_changed"));
    changed.emit(3);
    EXPECT_EQ(got, 3);
    receiver->queue_free();
    engine.step_frame();
    // The receiver is gone, so the value stays 3, and after this emit the dead connection is no
    // longer counted.
    changed.emit(5);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(changed.connection_count(), 0u);

    // The emitter's end: a signal that is a member of a freed node takes its slots along.
    struct Emitter : Node { Signal<> ping; };
    auto* emitter = engine.root().make_child<Emitter>();
    int calls = 0;
    emitter->ping.connect([&] { ++calls; });
    emitter->queue_free();
    engine.step_frame();
    EXPECT_EQ(calls, 0);
}

TEST(Signals, ListAndDropDeadConnectionsOneShotAndTags) {
    Engine engine;
    auto* keep = engine.root().make_child<Node>("keep");
    auto* gone = engine.root().make_child<Node>("gone");
    Signal<> event;
    int once = 0, always = 0;
    event.connect(keep, [&] { ++once; }, "once", CONNECT_ONE_SHOT);
    event.connect(keep, [&] { ++always; }, "always");
    event.connect(gone, [] { FAIL() << "called on a freed receiver"; }, "dead");
    gone->queue_free();
    engine.step_frame();
    EXPECT_EQ(event.connections().size(), 3u);  // listed until dropped
    // drop_dead() returns how many connections it removed. It runs before any emit, so the dead
    // one is still there to be counted.
    EXPECT_EQ(event.drop_dead(), 1u);
    event.emit();
    event.emit();
    // Two emits reach the one-shot handler once, as its connection ends with the first call.
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    event.disconnect(keep, "always");
    event.emit();
    EXPECT_EQ(always, 2);
}

TEST(Signals, HandlersConnectingDuringEmitWaitForTheNextOne) {
    Signal<> event;
    int late = 0;
    event.connect([&] { event.connect([&] { ++late; }); });
    event.emit();
    EXPECT_EQ(late, 0);
    // This emit calls the handler added by the first one and also adds another, which has to wait
    // in turn, so the count is 1.
    event.emit();
    EXPECT_EQ(late, 1);
}

TEST(Bound, CallAfterOwnerFreedIsANoOp) {
    Engine engine;
    auto* owner = engine.root().make_child<Node>("owner");
    int calls = 0;
    Bound<int> cb(owner, [&](int n) { calls += n; });
    cb(2);
    owner->queue_free();
    engine.step_frame();
    // Had this call gone through, the sum would be 7.
    cb(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(cb.valid());
}

TEST(EngineWaits, ContinuationsOfAFreedOwnerNeverRun) {
    Engine engine;
    auto* owner = engine.root().make_child<Node>("owner");
    int runs = 0;
    engine.wait_frames(owner, 1, [&] { ++runs; });
    engine.create_timer(owner, 0.01, [&] { ++runs; });
    engine.call_deferred(owner, [&] { ++runs; });
    // All three continuations would fall due within the five frames below, since 0.01 s is less
    // than one frame. The owner is freed before the first of them, so not even the deferred call
    // may run.
    owner->queue_free();
    engine.step_frames(5);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace zf
