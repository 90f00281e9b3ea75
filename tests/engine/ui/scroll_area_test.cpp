// Scroll areas: bar modes, offsets and their maximum, clipping of picking, the knob, and
// following the focus.
#include <gtest/gtest.h>

#include "ui_scene.h"

namespace zf {
namespace {

// Checks how a ScrollArea shows its bars, limits its offset and moves its content. The largest
// offset is the content's height less the view's, so the tests set sizes, run frame() and then
// read offsets or send input. The offset is driven from four sides: the setter, a drag of the
// knob, a change of the content's size and the focus.
struct ModeCase {
    const char* name;
    ScrollMode v_mode;
    float content_height;
    bool bar_shown;
    // Content height less the view's 300, not below 0: 900 gives 600 and 100 gives 0. A Disabled
    // axis stays at 0 even with 900.
    int max_scroll;
};

class ScrollModes : public testing::TestWithParam<ModeCase> {};

TEST_P(ScrollModes, DecideTheBarAndTheRange) {
    const ModeCase& c = GetParam();
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_size({400, 300});
    area->set_h_mode(ScrollMode::Disabled);
    area->set_v_mode(c.v_mode);
    // Pins the bar's width, so that the content is 400 - 6 = 394 wide when the bar is shown.
    area->v_bar()->add_theme_constant_override("thickness", 6);
    auto* content = area->make_child<Control>();
    content->set_custom_minimum_size({100, c.content_height});
    scene.frame();
    EXPECT_EQ(area->v_bar()->visible(), c.bar_shown) << c.name;
    EXPECT_EQ(area->v_scroll_max(), c.max_scroll) << c.name;
    // Without horizontal scrolling the content is exactly as wide as the view.
    EXPECT_FLOAT_EQ(content->size().x, c.bar_shown ? 394 : 400) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollModes,
                         testing::Values(ModeCase{"auto, content fits", ScrollMode::Auto, 300, false, 0},
                                         ModeCase{"auto, content taller", ScrollMode::Auto, 900, true, 600},
                                         ModeCase{"always shown", ScrollMode::AlwaysShow, 100, true, 0},
                                         ModeCase{"never shown still scrolls", ScrollMode::NeverShow, 900, false, 600},
                                         ModeCase{"disabled does not scroll", ScrollMode::Disabled, 900, false, 0}));

TEST(ScrollArea, DisabledAxisAsksForTheContentsSize) {
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_v_mode(ScrollMode::Disabled);
    area->set_h_mode(ScrollMode::AlwaysShow);
    auto* content = area->make_child<Control>();
    content->set_custom_minimum_size({2000, 240});
    scene.frame();
    // No size was set, so the area takes its minimum. The bar's height is added to the content's
    // 240, not taken out of it.
    EXPECT_FLOAT_EQ(area->size().y, 240 + area->h_bar()->combined_minimum_size().y);
    EXPECT_FLOAT_EQ(content->size().y, 240);
}

TEST(ScrollArea, OffsetsAreClampedAndMoveTheContent) {
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_position({0, 100});
    area->set_size({400, 300});
    auto* content = area->make_child<Control>();
    content->set_custom_minimum_size({0, 1000});
    scene.frame();
    area->set_v_scroll(250);
    scene.frame();
    EXPECT_EQ(area->v_scroll(), 250);
    EXPECT_FLOAT_EQ(content->global_rect().y, 100 - 250);
    // The setter clamps at once, with no frame in between: the limit is 1000 - 300 = 700.
    area->set_v_scroll(5000);
    EXPECT_EQ(area->v_scroll(), 700);
    area->set_v_scroll(-3);
    EXPECT_EQ(area->v_scroll(), 0);
    content->set_custom_minimum_size({0, 500});  // shrinking content pulls the offset back
    // 200 is just the new limit, 500 - 300, so it survives the frame; at a height of 400 the limit
    // falls to 100 and takes the offset with it.
    area->set_v_scroll(200);
    scene.frame();
    EXPECT_EQ(area->v_scroll(), 200);
    content->set_custom_minimum_size({0, 400});
    scene.frame();
    EXPECT_EQ(area->v_scroll(), 100);
}

TEST(ScrollArea, ContentOutsideTheAreaCannotBePressed) {
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_size({400, 300});
    auto* column = area->make_child<VBoxContainer>();
    auto* first = column->make_child<Button>("FIRST");
    first->set_custom_minimum_size({0, 280});
    auto* second = column->make_child<Button>("SECOND");  // starts at 284, mostly clipped
    second->set_custom_minimum_size({0, 280});
    int pressed = 0;
    second->pressed.connect([&] { ++pressed; });
    scene.frame();
    // The second button spans 284 to 564 and the area ends at 300, so y 320 is inside one and
    // outside the other, while 295 is inside both.
    scene.tap({200, 320});  // on the second button's rectangle, below the area
    EXPECT_EQ(pressed, 0);
    scene.tap({200, 295});  // its visible strip
    EXPECT_EQ(pressed, 1);
}

TEST(ScrollArea, DraggingTheKnobScrolls) {
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_size({400, 400});
    auto* content = area->make_child<Control>();
    content->set_custom_minimum_size({0, 1600});
    scene.frame();
    ScrollBar* bar = area->v_bar();
    EXPECT_FLOAT_EQ(bar->knob_rect().h, 100);  // a quarter of the track shows a quarter
    // knob_rect() is relative to the bar, while the pointer works in scene coordinates.
    const Vec2 knob = bar->global_rect().pos() + bar->knob_rect().center();
    scene.drag(knob, knob + Vec2{0, 150}, false);
    EXPECT_EQ(area->v_scroll(), 600);  // 150 of 300 free track pixels: half of 1200
}

TEST(ScrollArea, FollowFocusBringsTheFocusedFieldIntoView) {
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_size({400, 300});
    area->set_follow_focus(true);
    auto* column = area->make_child<VBoxContainer>();
    column->add_theme_constant_override("separation", 10);
    TextField* last = nullptr;
    // Ten fields of 52 and nine gaps of 10 need at least 610, so the last one starts out of view,
    // below 300.
    for (int i = 0; i < 10; ++i) {
        last = column->make_child<TextField>();
        last->set_custom_minimum_size({0, 52});
    }
    scene.frame();
    last->grab_focus();
    scene.frame();
    const Rect field = last->global_rect();
    EXPECT_FLOAT_EQ(field.y + field.h, 300);  // just in view at the bottom
    EXPECT_EQ(area->v_scroll(), area->v_scroll_max());
}

}  // namespace
}  // namespace zf
