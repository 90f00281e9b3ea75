// Tween curves, sequences, parallel steps, kill and loops.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace zf {
namespace {

TEST(TweenCurves, EndpointsAndShapes) {
    // With both loops, all 15 pairs of curve and ease must start at 0 and end at 1, so whichever
    // is chosen, a tween lands on its target.
    for (Trans t : {Trans::Linear, Trans::Sine, Trans::Quad, Trans::Cubic, Trans::Back})
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut}) {
            EXPECT_NEAR(ease_value(t, e, 0.0), 0.0, 1e-12);
            EXPECT_NEAR(ease_value(t, e, 1.0), 1.0, 1e-12);
        }
    // Quad in is t squared, so 0.5 gives 0.25. Cubic out is the mirrored cube, 1 - (1 - 0.5)^3 =
    // 0.875.
    EXPECT_NEAR(ease_value(Trans::Quad, Ease::In, 0.5), 0.25, 1e-12);
    EXPECT_NEAR(ease_value(Trans::Cubic, Ease::Out, 0.5), 0.875, 1e-12);
    EXPECT_NEAR(ease_value(Trans::Sine, Ease::InOut, 0.5), 0.5, 1e-12);
    // Back out overshoots the target before settling; back in dips below the start.
    double peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease_value(Trans::Back, Ease::Out, i / 100.0));
    EXPECT_GT(peak, 1.05);
    EXPECT_LT(ease_value(Trans::Back, Ease::In, 0.3), 0.0);
}

// Members are initialised in declaration order, so engine must stay above owner, whose initialiser
// already calls engine.root().
struct Fixture : ::testing::Test {
    Engine engine;
    Node* owner = engine.root().make_child<Node>("owner");
};

TEST_F(Fixture, SequenceReadsStartWhenItsStepBegins) {
    float x = 0;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    auto tw = engine.create_tween(owner);
    // The two calls chain into steps that run one after the other. The lambdas capture locals by
    // reference, so the tween must not be stepped once the test body has returned.
    tw->tween_value<float>(get, set, 10.f, 0.5).tween_value<float>(get, set, 20.f, 0.5);
    engine.step_frames(15);  // quarter second
    EXPECT_NEAR(x, 5.f, 1e-3);
    // The running step works from the start it read at the beginning, so the next frame overwrites
    // the 100 and the step still ends at 10.
    x = 100;  // moved by someone else before the second step begins
    engine.step_frames(15);
    EXPECT_NEAR(x, 10.f, 1e-3);
    engine.step_frames(15);
    // Half way from 10 to 20. A start read when the tween was built would have been 0 and given 10
    // here.
    EXPECT_NEAR(x, 15.f, 1e-3);
    bool finished = false;
    tw->finished.connect([&] { finished = true; });
    engine.step_frames(16);
    EXPECT_NEAR(x, 20.f, 1e-4);
    EXPECT_TRUE(finished);
}

TEST_F(Fixture, ParallelStepLastsAsLongAsItsLongestMember) {
    float a = 0, b = 0;
    int after = 0;
    auto tw = engine.create_tween(owner);
    // While parallel is on, added members join the same step; chain() below closes that group, so
    // the callback waits for both.
    tw->set_parallel(true);
    tw->tween_method<float>([&](float v) { a = v; }, 0.f, 1.f, 0.4);
    tw->tween_method<float>([&](float v) { b = v; }, 0.f, 1.f, 0.5);
    tw->chain().tween_callback([&] { ++after; });
    engine.step_frames(24);  // 0.4 s
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_LT(b, 1.f);
    EXPECT_EQ(after, 0);
    // Frame 30 reaches 0.5 s, where b ends and the callback runs within that same frame.
    engine.step_frames(6);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_EQ(after, 1);
}

TEST_F(Fixture, KillStopsWithoutFinishing) {
    float x = 0;
    bool finished = false;
    auto tw = engine.create_tween(owner);
    tw->tween_method<float>([&](float v) { x = v; }, 0.f, 1.f, 1.0);
    tw->finished.connect([&] { finished = true; });
    engine.step_frames(30);
    tw->kill();
    float frozen = x;
    // Sixty more frames would carry a live tween well past its one second end.
    engine.step_frames(60);
    EXPECT_FLOAT_EQ(x, frozen);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(tw->is_running());
}

TEST_F(Fixture, EndlessLoopRestartsFromExplicitStartAndNeverFinishes) {
    float angle = 0;
    int wraps = 0;
    auto tw = engine.create_tween(owner);
    tw->set_loops(0);
    // A value below the last one marks a restart. Turns two and three each begin with such a drop,
    // which makes two wraps in three turns.
    tw->tween_method<float>([&](float v) { if (v < angle) ++wraps; angle = v; }, 0.f, 6.f, 0.5);
    engine.step_frames(90);  // 1.5 s: three turns
    EXPECT_EQ(wraps, 2);
    EXPECT_TRUE(tw->is_running());
}

TEST_F(Fixture, NegativeDelayAndLoopCountReadAsNoDelayAndEndless) {
    float x = 0;
    auto once = engine.create_tween(owner);
    // If the delay of -1 counted as time already spent, 0.25 s would read as 1.25 s and x would
    // already be 1.
    once->tween_method<float>([&](float v) { x = v; }, 0.f, 1.f, 0.5).set_delay(-1.0);
    engine.step_frames(15);  // a quarter second: half way, not a jump to the end
    EXPECT_NEAR(x, 0.5f, 1e-3);
    EXPECT_TRUE(once->is_running());

    int turns = 0;
    auto endless = engine.create_tween(owner);
    endless->set_loops(-1).tween_callback([&] { ++turns; }).tween_interval(0.25);
    engine.step_frames(50);  // turns begin at 0, 0.25, 0.5 and 0.75 s
    EXPECT_EQ(turns, 4);
    EXPECT_TRUE(endless->is_running());
}

// A turn that takes no time could repeat forever inside one frame, so the engine has to stop after
// one turn per frame: three frames, three calls.
TEST_F(Fixture, ZeroLengthEndlessLoopDoesNotHang) {
    int calls = 0;
    auto tw = engine.create_tween(owner);
    tw->set_loops(0).tween_callback([&] { ++calls; });
    engine.step_frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Fixture, TweenOfAFreedOwnerStopsAndOneOutOfTreePauses) {
    float x = 0;
    auto tw = engine.create_tween(owner);
    tw->tween_method<float>([&](float v) { x = v; }, 0.f, 1.f, 1.0);
    // The returned pointer keeps the node alive outside the tree, so owner stays valid until the
    // node is added back.
    auto detached = engine.root().remove_child(owner);
    engine.step_frames(30);
    EXPECT_FLOAT_EQ(x, 0.f);
    engine.root().add_child(std::move(detached));
    engine.step_frames(30);
    // Time out of the tree is not made up: only the 30 frames after the return count, which gives
    // 0.5 and not 1.
    EXPECT_NEAR(x, 0.5f, 1e-3);
    owner->queue_free();
    engine.step_frames(60);
    EXPECT_NEAR(x, 0.5f, 1e-3);
}

TEST_F(Fixture, TwoTweensOnOneValueEndOnTheLaterTarget) {
    float x = 0;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    // The returned handle is dropped at once, so the engine itself has to keep a running tween
    // alive.
    engine.create_tween(owner)->tween_value<float>(get, set, 100.f, 0.28);
    engine.step_frames(5);
    engine.create_tween(owner)->tween_value<float>(get, set, -50.f, 0.28);
    // The first tween ends near frame 17 and the second near frame 22, both counted from the
    // start; from then on nothing writes x, and the value of the later one stands.
    engine.step_frames(30);
    EXPECT_FLOAT_EQ(x, -50.f);
}

}  // namespace
}  // namespace zf
