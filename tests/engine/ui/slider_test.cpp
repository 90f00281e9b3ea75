// Sliders: snapping to the step while dragged, signals only for the player's changes.
#include <gtest/gtest.h>

#include <vector>

#include "ui_scene.h"

namespace zf {
namespace {

// One press and the value it must leave. With range 0 to 2 and step 1, a press at 0.74 of the
// travel means 1.48 and snaps to 1, while 0.76 means 1.52 and snaps to 2.
struct SliderCase {
    double min, max, step;
    float at;  // where along the knob's travel the press lands, 0..1
    double expected;
};

class SliderSnap : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderSnap, APressMovesTheValueToTheNearestStep) {
    const SliderCase& c = GetParam();
    UiScene scene;
    auto* slider = scene.add<HSlider>();
    slider->set_position({100, 100});
    slider->set_custom_minimum_size({280, 40});
    slider->set_range(c.min, c.max);
    slider->set_step(c.step);
    slider->set_value(c.min);
    std::vector<double> changes;
    slider->value_changed.connect([&](double v) { changes.push_back(v); });
    // The frame lays the slider out and draws it; a press is picked against the last drawn
    // picture.
    scene.frame();
    const float knob = 2 * slider->theme_constant("grabber_radius");
    // The knob's centre travels only between half a knob from either end, so the press is placed
    // within that span, not the full 280.
    const float x = 100 + knob / 2 + c.at * (280 - knob);
    scene.tap({x, 120});
    EXPECT_DOUBLE_EQ(slider->value(), c.expected);
    // A press that snaps back to the starting minimum is no change and must stay silent.
    EXPECT_EQ(changes.size(), c.expected == c.min ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderSnap,
                         testing::Values(SliderCase{0, 2, 1, 0.2f, 0}, SliderCase{0, 2, 1, 0.3f, 1},
                                         SliderCase{0, 2, 1, 0.74f, 1}, SliderCase{0, 2, 1, 0.76f, 2},
                                         SliderCase{0, 1, 0.05, 0.333f, 0.35}, SliderCase{0, 1, 0.05, 0.51f, 0.5},
                                         SliderCase{0, 1, 0.05, 0.98f, 1}));

TEST(Slider, DragsThroughTheStopsAndCodeSendsNothing) {
    UiScene scene;
    auto* slider = scene.add<HSlider>();
    slider->set_custom_minimum_size({300, 40});
    slider->set_range(0, 2);
    slider->set_step(1);
    slider->set_value(1.2);
    EXPECT_DOUBLE_EQ(slider->value(), 1);
    std::vector<double> changes;
    slider->value_changed.connect([&](double v) { changes.push_back(v); });
    scene.frame();
    // The press at the middle lands on the current value 1, so the first signal is 2. Moves that
    // stay on the same stop add nothing.
    scene.drag({150, 20}, {299, 20}, true, 10);
    scene.drag({299, 20}, {0, 20}, false, 10);
    EXPECT_EQ(changes, (std::vector<double>{2, 1, 0}));
    // The drag ended at 0, so this really changes the value, yet the count stays at 3.
    slider->set_value(2);
    EXPECT_EQ(changes.size(), 3u);
}

}  // namespace
}  // namespace zf
