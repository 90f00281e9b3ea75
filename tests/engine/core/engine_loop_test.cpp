// Frame order, time scale, fixed ticks and screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/timer.h"

namespace zf {
namespace {

// Records every hook it sees into a shared journal.
struct Recorder : Node {
    // Borrowed, not owned: the journal must exist whenever one of the hooks runs.
    std::vector<std::string>* journal;
    explicit Recorder(std::vector<std::string>* j, std::string name = "rec") : Node(std::move(name)), journal(j) {
        // Without this the node would not have asked for unhandled input, and the tests expect to
        // see that hook.
        set_unhandled_input(true);
    }
    void tick(double) override { journal->push_back("tick"); }
    void process(double) override { journal->push_back("process"); }
    bool unhandled_input(const InputEvent&) override { journal->push_back("input"); return true; }
};

TEST(EngineLoop, StepsRunInTheDocumentedOrder) {
    Engine engine;
    std::vector<std::string> journal;
    auto* rec = engine.root().make_child<Recorder>(&journal);
    engine.register_screen("next", [&] {
        journal.push_back("screen built");
        return std::make_unique<Node>("Next");
    });
    engine.layout_pass = [&] { journal.push_back("layout"); };
    engine.draw_pass = [&] { journal.push_back("draw"); };
    engine.push_event(InputEvent::key_down(Key::Space));
    engine.wait_frames(rec, 1, [&] { journal.push_back("waiter"); });
    engine.step_frame();  // the waiter belongs to the next frame
    journal.clear();

    engine.push_event(InputEvent::key_down(Key::Space));
    // A timer of 0 s does not fire here at once. It fires within the next frame, after the process
    // hooks.
    engine.create_timer(rec, 0.0, [&] { journal.push_back("timer"); });
    // A call deferred from inside a deferred call still runs in the same frame, before the screen
    // is built.
    engine.call_deferred(rec, [&] {
        journal.push_back("deferred");
        engine.call_deferred(rec, [&] { journal.push_back("deferred 2"); });
    });
    auto* doomed = engine.root().make_child<Node>("doomed");
    Handle<Node> doomed_handle(doomed);
    // The node is queued for deletion only during the deferred calls, yet its handle is dead after
    // this same frame, so deletion has to come later in the frame than those calls.
    engine.call_deferred(rec, [&] { doomed->queue_free(); });
    // This only requests the change: the builder runs inside step_frame(), which is why its entry
    // comes after the deferred calls.
    engine.change_screen("next");
    engine.step_frame();

    std::vector<std::string> expected = {"input", "tick", "process", "timer", "deferred", "deferred 2",
                                         "screen built", "layout", "draw"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(doomed_handle.alive());
    EXPECT_EQ(engine.current_screen_path(), "next");
}

TEST(EngineLoop, WaitersResumeBeforeFrameCallbacks) {
    Engine engine;
    std::vector<std::string> journal;
    auto* rec = engine.root().make_child<Recorder>(&journal);
    // A wait of 2 passes the first frame untouched and resumes in the second, between the ticks
    // and the process hooks.
    engine.wait_frames(rec, 2, [&] { journal.push_back("waiter"); });
    engine.step_frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "waiter"), 0);
    journal.clear();
    engine.step_frame();
    // Stops the test here if entries are missing, since the lines below index the journal.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "tick");
    EXPECT_EQ(journal[1], "waiter");
    EXPECT_EQ(journal[2], "process");
}

struct Counter : Node {
    int ticks = 0;
    // Sums the time handed to process(), which is scaled time and so stands still at scale 0.
    double frame_time = 0;
    void tick(double) override { ++ticks; }
    void process(double dt) override { frame_time += dt; }
};

TEST(EngineLoop, TimeScaleFreezesTicksTimersAndTweensButNotTheClock) {
    Engine engine;
    auto* c = engine.root().make_child<Counter>();
    bool fired = false;
    engine.create_timer(c, 0.1, [&] { fired = true; });
    float value = 0;
    engine.create_tween(c)->tween_method<float>([&](float v) { value = v; }, 0.f, 1.f, 1.0);

    engine.set_time_scale(0);
    engine.step_frames(30);
    EXPECT_EQ(c->ticks, 0);
    EXPECT_DOUBLE_EQ(c->frame_time, 0);
    EXPECT_FALSE(fired);
    EXPECT_FLOAT_EQ(value, 0.f);
    // The clock ignores the scale: 30 frames of 1/60 s make 500 ms.
    EXPECT_NEAR(engine.msec_since_start(), 500.0, 1e-6);

    engine.set_time_scale(-2);  // no running backwards: a negative scale freezes as 0 does
    engine.step_frames(30);
    EXPECT_EQ(c->ticks, 0);
    EXPECT_DOUBLE_EQ(c->frame_time, 0);
    EXPECT_FALSE(fired);
    EXPECT_FLOAT_EQ(value, 0.f);

    engine.set_time_scale(1);
    engine.step_frames(60);
    // Exactly 60 ticks for 60 frames shows that the frozen frames left no backlog of ticks to
    // catch up on.
    EXPECT_EQ(c->ticks, 60);
    EXPECT_NEAR(c->frame_time, 1.0, 1e-9);
    EXPECT_TRUE(fired);
    EXPECT_FLOAT_EQ(value, 1.f);
}

TEST(EngineLoop, TicksCatchUpAfterASlowFrameUpToTheCap) {
    Engine engine;
    auto* c = engine.root().make_child<Counter>();
    engine.step_frame(5.0 / 60.0);  // a slow frame: five ticks are due
    EXPECT_EQ(c->ticks, 5);
    engine.step_frame(0.2);  // twelve due, eight run, the rest is dropped
    EXPECT_EQ(c->ticks, 13);
    // One tick, not five: the four ticks dropped by the cap (12 due, 8 run) are not carried over.
    engine.step_frame(1.0 / 60.0);
    EXPECT_EQ(c->ticks, 14);
}

TEST(EngineLoop, FastClockGivesExactlyOneTickPerFrame) {
    EngineConfig config;
    config.fast = true;
    Engine engine(config);
    auto* c = engine.root().make_child<Counter>();
    // With the ordinary clock 3 s would run into the cap of eight ticks; here it counts as a
    // single frame with one tick.
    engine.step_frame(3.0);  // real time is ignored
    engine.step_frames(99);
    EXPECT_EQ(c->ticks, 100);
    engine.set_time_scale(4);  // scaled time feeds more ticks, up to the cap
    engine.step_frames(10);
    // Four ticks in each of the ten frames add 40 to the 100 so far.
    EXPECT_EQ(c->ticks, 140);
}

TEST(EngineLoop, UnknownScreenLeavesTheCurrentOne) {
    Engine engine;
    engine.register_screen("a", [] { return std::make_unique<Node>("A"); });
    EXPECT_TRUE(engine.change_screen("a"));
    engine.step_frame();
    Node* a = engine.current_screen();
    ASSERT_NE(a, nullptr);
    // An unknown name is refused at once through the return value, and the same pointer two lines
    // on shows that the current screen was not even rebuilt.
    EXPECT_FALSE(engine.change_screen("nowhere"));
    engine.step_frame();
    EXPECT_EQ(engine.current_screen(), a);
}

TEST(EngineLoop, GlobalsSurviveScreenChangesAndProcessFirst) {
    Engine engine;
    std::vector<std::string> journal;
    engine.register_screen("s", [&] { return std::make_unique<Recorder>(&journal, "screen"); });
    engine.change_screen("s");
    engine.step_frame();
    struct Global : Node {
        std::vector<std::string>* j;
        explicit Global(std::vector<std::string>* jj) : Node("Global"), j(jj) {}
        void process(double) override { j->push_back("global"); }
    };
    // The global is added after the screen already exists, so its place at the front of the frame
    // cannot come from the order of creation.
    auto* g = engine.add_global(std::make_unique<Global>(&journal));
    Handle<Node> gh(g);
    journal.clear();
    // Asking for the same name again replaces the screen with a newly built one, which the global
    // must survive.
    engine.change_screen("s");
    engine.step_frame();
    engine.step_frame();
    EXPECT_TRUE(gh.alive());
    auto first = std::find(journal.begin(), journal.end(), "global");
    auto proc = std::find(journal.begin(), journal.end(), "process");
    EXPECT_LT(first, proc);
}

TEST(EngineLoop, RepeatingTimerNodeKeepsItsRhythmAndDiesWithItsOwner) {
    Engine engine;
    auto* owner = engine.root().make_child<Node>("owner");
    auto* timer = owner->make_child<Timer>(0.5, false, true);
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    engine.step_frames(60);  // one second
    // With a period of 0.5 s the timer fires at 0.5 s and at 1.0 s.
    EXPECT_EQ(fired, 2);
    // The timer is a child of the owner and is deleted with it, so its pointer must not be used
    // after the next frame; the counter is a local and stays valid.
    owner->queue_free();
    engine.step_frames(60);
    EXPECT_EQ(fired, 2);
}

TEST(EngineLoop, RepeatingTimerFiresOnceForAStallAndThenWaitsAFullPeriod) {
    Engine engine;
    auto* timer = engine.root().make_child<Timer>(0.1, false, true);
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    engine.step_frame(0.25);  // more than two periods in one frame
    EXPECT_EQ(fired, 1);
    // A full period starts again after the stall. Five frames are about 0.083 s, still short of
    // 0.1 s, and the sixth completes it.
    engine.step_frames(5);
    EXPECT_EQ(fired, 1) << "the missed periods are not made up on the following frames";
    engine.step_frame();
    EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace zf
