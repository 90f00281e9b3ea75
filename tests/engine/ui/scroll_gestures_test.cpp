// A press inside a scroll area, whatever control it lands on, is a tap until it leaves the
// dead zone; then a drag along the area's scroll direction scrolls it and the control gets
// no click and no change, while a drag across it stays with the control (a slider moves).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ui_scene.h"

namespace zf {
namespace {

// Drives whole gestures through a scrolling page and checks who ends up with them. SettingsPage
// stacks the controls in one ScrollArea and records presses, flips and slider changes through
// connected callbacks, so a test can drag or tap and then look at the offset and these records.
// The table varies where the press lands and how far the pointer moves; the tests after it take
// one situation apart, such as nested areas, the focus, a second finger or the area's own bar.
enum class Start { Button, Toggle, Slider, Background };

struct GestureCase {
    const char* name;
    Start start;
    Vec2 moved;  // from the press to the release
    bool by_touch;
    bool scrolls;
    bool clicks;          // the button's press, or the toggle's flip
    bool slider_changes;  // the slider's value and its change signal
};

// A settings-like page: a button, a toggle, a slider and more below, taller than its area.
struct SettingsPage {
    // Must stay ahead of area, whose initialiser calls scene.add(): members are built in the order
    // they are declared. Being first, it is also destroyed last.
    UiScene scene;
    ScrollArea* area = scene.add<ScrollArea>("Page");
    Button* button = nullptr;
    Button* toggle = nullptr;
    HSlider* slider = nullptr;
    TextField* field = nullptr;
    Control* below = nullptr;
    int clicks = 0;
    // Flips with each press instead of counting, so a press delivered twice would read as none.
    bool toggle_on = false;
    std::vector<double> changes;

    SettingsPage() {
        area->set_position({0, 100});
        area->set_size({400, 500});
        area->set_h_mode(ScrollMode::Disabled);
        auto* column = area->make_child<VBoxContainer>("Column");
        button = column->make_child<Button>("SAVE");
        button->set_custom_minimum_size({0, 96});
        // The callbacks hold this, so the page has to stay where it was built; a copy would have
        // its own counters, while the controls went on counting in the first object.
        button->pressed.connect([this] { ++clicks; });
        toggle = column->make_child<Button>("OFF");
        toggle->set_custom_minimum_size({0, 96});
        toggle->pressed.connect([this] {
            toggle_on = !toggle_on;
            toggle->set_text(toggle_on ? "ON" : "OFF");
        });
        slider = column->make_child<HSlider>();
        slider->set_custom_minimum_size({0, 40});
        slider->set_range(0, 1);
        slider->set_step(0.05);
        slider->value_changed.connect([this](double v) { changes.push_back(v); });
        field = column->make_child<TextField>();
        field->set_custom_minimum_size({0, 52});
        below = column->make_child<Control>("Below");
        // Makes the page scroll: 96 + 96 + 40 + 52 + 2000 and four gaps of 4 make 2300 against a
        // view of 500, far more range than the longest drag needs.
        below->set_custom_minimum_size({0, 2000});
        below->set_mouse_filter(MouseFilter::Pass);
        scene.frame();
    }
    Vec2 centre_of(Start start) const {
        switch (start) {
            case Start::Button: return UiScene::centre(button);
            case Start::Toggle: return UiScene::centre(toggle);
            case Start::Slider: return UiScene::centre(slider);
            case Start::Background: break;
        }
        // The centre of this 2000 high control is far below the view, so the press goes 100 under
        // its top edge, at about 400 of the visible 500.
        return UiScene::centre(below) - Vec2{0, below->size().y / 2 - 100};
    }
};

class ScrollGestures : public testing::TestWithParam<GestureCase> {};

TEST_P(ScrollGestures, ScrollOrReachTheControl) {
    const GestureCase& c = GetParam();
    SettingsPage page;
    // With nothing to scroll, a drag would be left to the control and the scrolling cases would
    // say nothing, so stop here.
    ASSERT_GT(page.area->v_scroll_max(), 0);
    const Vec2 from = page.centre_of(c.start);
    page.scene.drag(from, from + c.moved, c.by_touch, 5);

    EXPECT_EQ(page.area->v_scroll() != 0, c.scrolls) << c.name;
    if (c.scrolls) {
        // The dead zone is not taken off the distance: a drag of -150 scrolls by 150, and one of
        // -11 by 11, not by 1.
        EXPECT_EQ(page.area->v_scroll(), int(-c.moved.y)) << c.name << ": the content follows the finger";
    }
    const bool clicked = c.start == Start::Toggle ? page.toggle_on : page.clicks > 0;
    EXPECT_EQ(clicked, c.clicks) << c.name;
    // Value and signal are checked apart, so a slider that moves silently fails, and so does one
    // that signals but stays at 0.
    EXPECT_EQ(page.slider->value() != 0, c.slider_changes) << c.name;
    EXPECT_EQ(!page.changes.empty(), c.slider_changes) << c.name;
    // Whatever happened, nothing is left looking pressed.
    EXPECT_NE(page.button->state(), ButtonState::Pressed) << c.name;
    EXPECT_NE(page.toggle->state(), ButtonState::Pressed) << c.name;
}

// The dead zone is GUI_DRAG_THRESHOLD (10 px): 10 px is still a tap, 11 px decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollGestures,
    testing::Values(GestureCase{"vertical drag from a button", Start::Button, {0, -150}, true, true, false, false},
                    GestureCase{"vertical mouse drag from a button", Start::Button, {0, -150}, false, true, false, false},
                    GestureCase{"vertical drag from a toggle", Start::Toggle, {0, -150}, true, true, false, false},
                    GestureCase{"vertical drag from a slider", Start::Slider, {0, -150}, true, true, false, false},
                    GestureCase{"slanted drag from a slider, mostly down", Start::Slider, {-60, -120}, true, true, false,
                                false},
                    GestureCase{"vertical drag from the background", Start::Background, {0, -150}, true, true, false,
                                false},
                    GestureCase{"sideways drag on a slider", Start::Slider, {120, 0}, true, false, false, true},
                    GestureCase{"sideways mouse drag on a slider", Start::Slider, {120, 0}, false, false, false, true},
                    GestureCase{"slanted drag on a slider, mostly sideways", Start::Slider, {120, -60}, true, false,
                                false, true},
                    GestureCase{"tap on a button", Start::Button, {0, 0}, true, false, true, false},
                    GestureCase{"tap on a toggle", Start::Toggle, {0, 0}, true, false, true, false},
                    GestureCase{"tap on a slider", Start::Slider, {0, 0}, true, false, false, true},
                    GestureCase{"drag within the dead zone from a button", Start::Button, {0, -10}, true, false, true,
                                false},
                    GestureCase{"drag within the dead zone from a toggle", Start::Toggle, {0, 10}, true, false, true,
                                false},
                    GestureCase{"drag within the dead zone from a slider", Start::Slider, {0, -10}, true, false, false,
                                true},
                    GestureCase{"drag just past the dead zone from a toggle", Start::Toggle, {0, -11}, true, true,
                                false, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // distinct. "tap on a button" becomes tap_on_a_button; two cases that differ in
        // punctuation alone would collide.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ScrollGestures, ATapOnASliderBringsTheKnobWhereItPressedOnceLifted) {
    SettingsPage page;
    const Rect r = page.slider->global_rect();
    const Vec2 at{r.x + r.w * 0.75f, r.y + r.h / 2};
    page.scene.touch_down(at);
    page.scene.frame();
    EXPECT_EQ(page.slider->value(), 0);  // undecided: it might still become a scroll
    page.scene.touch_up(at);
    page.scene.frame();
    EXPECT_NEAR(page.slider->value(), 0.75, 0.05);
    // One signal for the whole tap: the undecided press has sent none.
    EXPECT_EQ(page.changes.size(), 1u);
}

TEST(ScrollGestures, ASliderOutsideAScrollAreaMovesAtThePress) {
    UiScene scene;
    auto* slider = scene.add<HSlider>();
    slider->set_position({100, 100});
    slider->set_custom_minimum_size({300, 40});
    slider->set_range(0, 1);
    slider->set_step(0.05);
    scene.frame();
    scene.touch_down({250, 120});
    scene.frame();
    // The slider spans 100 to 400, so 250 is its middle. The finger is still down: the value came
    // from the press alone.
    EXPECT_NEAR(slider->value(), 0.5, 0.05);
}

TEST(ScrollGestures, AnAreaWithNothingToScrollLeavesTheDragToTheControl) {
    SettingsPage page;
    // Without the tall filler the content is about 300 high in a view of 500, so the range drops
    // to 0 at the next frame.
    page.below->set_custom_minimum_size({0, 0});
    page.scene.frame();
    ASSERT_EQ(page.area->v_scroll_max(), 0);
    const Vec2 from = UiScene::centre(page.slider);
    page.scene.drag(from, from + Vec2{60, -60}, true, 5);
    EXPECT_FALSE(page.changes.empty());  // moved from the press on, as outside an area
}

// A sideways carousel inside a vertical page: each drag goes to the area of its direction,
// from a button on a card as from anywhere else.
TEST(ScrollGestures, NestedAreasEachTakeTheirOwnDirection) {
    UiScene scene;
    auto* page = scene.add<ScrollArea>("Page");
    page->set_position({0, 100});
    page->set_size({600, 600});
    page->set_h_mode(ScrollMode::Disabled);
    auto* column = page->make_child<VBoxContainer>();
    auto* carousel = column->make_child<ScrollArea>("Carousel");
    carousel->set_v_mode(ScrollMode::Disabled);
    carousel->set_custom_minimum_size({0, 240});
    auto* cards = carousel->make_child<HBoxContainer>();
    int equips = 0;
    std::vector<Button*> equip;
    // Eight cards of 168 and seven gaps of 4 make 1372, more than the page's 600, so there is
    // something to scroll sideways.
    for (int i = 0; i < 8; ++i) {
        equip.push_back(cards->make_child<Button>("EQUIP"));
        equip.back()->set_custom_minimum_size({168, 225});
        equip.back()->pressed.connect([&] { ++equips; });
    }
    column->make_child<Control>()->set_custom_minimum_size({0, 2000});
    scene.frame();
    const Vec2 on_card = UiScene::centre(equip.front());

    scene.drag(on_card, on_card + Vec2{0, -200}, true);
    EXPECT_EQ(page->v_scroll(), 200);
    EXPECT_EQ(carousel->h_scroll(), 0);
    page->set_v_scroll(0);
    scene.frame();
    scene.drag(on_card, on_card + Vec2{-200, 30}, true);
    EXPECT_EQ(carousel->h_scroll(), 200);
    EXPECT_EQ(page->v_scroll(), 0);
    EXPECT_EQ(equips, 0);
    // After 200 pixels the first card has left the view, while the third, from 344 to 512, now
    // shows at 144 to 312.
    scene.tap(UiScene::centre(equip[2]));  // one in view now
    EXPECT_EQ(equips, 1);
}

// On a phone the focus brings up the keyboard: a scroll must not.
TEST(ScrollGestures, ATextFieldTakesTheFocusFromATapButNotFromAScroll) {
    SettingsPage page;
    const Vec2 from = UiScene::centre(page.field);
    page.scene.drag(from, from - Vec2{0, 150}, true);
    EXPECT_EQ(page.area->v_scroll(), 150);
    EXPECT_EQ(gui_focused(), nullptr);
    // The press point was measured at offset 0, so the field has to be back there before the tap.
    page.area->set_v_scroll(0);
    page.scene.frame();
    page.scene.touch_down(from);
    page.scene.frame();
    EXPECT_EQ(gui_focused(), nullptr);  // undecided yet
    page.scene.touch_up(from);
    page.scene.frame();
    EXPECT_EQ(gui_focused(), page.field);
    page.scene.tap(UiScene::centre(page.button));  // a press elsewhere still takes it away
    EXPECT_EQ(gui_focused(), nullptr);
}

TEST(ScrollGestures, ASecondFingerDoesNotStopTheDragUnderWay) {
    SettingsPage page;
    // Takes the event by value and hands back the changed copy. The pointer id tells the fingers
    // apart: 0 drags, 1 is the late one.
    auto finger = [](InputEvent e, int id) {
        e.is_touch = true;
        e.pointer_id = id;
        e.button = MOUSE_LEFT;
        e.buttons = 1u << MOUSE_LEFT;
        return e;
    };
    const Vec2 from = UiScene::centre(page.button);
    page.scene.engine.push_event(finger(InputEvent::pointer_down(from), 0));
    // The second argument is the step since the last position: 50 here, then 70 more to reach 120
    // from the press.
    page.scene.engine.push_event(finger(InputEvent::pointer_move(from - Vec2{0, 50}, {0, -50}), 0));
    page.scene.frame();
    ASSERT_EQ(page.area->v_scroll(), 50);
    // Queued ahead of the next move of finger 0, so both are handled in the same frame; the offset
    // must still reach the full 120.
    page.scene.engine.push_event(finger(InputEvent::pointer_down(UiScene::centre(page.toggle)), 1));
    page.scene.engine.push_event(finger(InputEvent::pointer_move(from - Vec2{0, 120}, {0, -70}), 0));
    page.scene.frame();
    EXPECT_EQ(page.area->v_scroll(), 120);
}

TEST(ScrollGestures, DraggingTheAreasOwnBarIsNotAContentDrag) {
    SettingsPage page;
    ScrollBar* bar = page.area->v_bar();
    const Vec2 knob = bar->global_rect().pos() + bar->knob_rect().center();
    page.scene.drag(knob, knob + Vec2{0, 100}, true);
    // A content drag of 100 downwards at offset 0 would leave it at 0. On the bar, a range of
    // about 1800 is spread over less than 500 pixels of track, so a pixel of knob is worth more
    // than three.
    EXPECT_GT(page.area->v_scroll(), 100);  // the knob moved down: the content scrolled on by more
}

}  // namespace
}  // namespace zf
