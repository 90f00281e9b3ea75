// Pointer delivery: mouse filters, propagation, picking over layers and transforms, press and
// release pairing, hover, drag-scrolling that cancels a press, the global handler and the
// back request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_scene.h"

namespace zf {
namespace {

// Counts the pointer presses that reach it.
struct PressCounter {
    int presses = 0;
    void watch(Control* c) {
        // The connection holds this counter's address, so the counter must stay in place for as
        // long as events can reach the control.
        c->on_gui_input.connect([this](const InputEvent& e) {
            if (e.type == InputType::PointerDown) ++presses;
        });
    }
};

struct FilterCase {
    MouseFilter filter;
    bool control_sees;
    bool parent_sees;
    bool control_below_sees;
};

class MouseFilters : public testing::TestWithParam<FilterCase> {};

// A panel (Stop) holds the control under test; a sibling of the panel lies beneath both.
TEST_P(MouseFilters, DecideWhoGetsAPress) {
    const FilterCase& c = GetParam();
    UiScene scene;
    // Added before the parent, so it lies behind it. It is a sibling and not an ancestor, so an
    // event passed upwards from the parent does not come here.
    auto* below = scene.add<ColorRect>(Color{0, 0, 0, 1}, "Below");
    below->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* parent = scene.add<Control>("Parent");
    parent->set_position({100, 100});
    parent->set_size({300, 300});
    parent->set_mouse_filter(MouseFilter::Pass);
    auto* tested = parent->make_child<Control>("Tested");
    // Offsets add up: the parent starts at 100 and this at 50 inside it, so it covers 150 to 250
    // on both axes and the tap at 200,200 lands in its middle.
    tested->set_position({50, 50});
    tested->set_size({100, 100});
    tested->set_mouse_filter(c.filter);
    PressCounter at_below, at_parent, at_tested;
    at_below.watch(below);
    at_parent.watch(parent);
    at_tested.watch(tested);
    scene.frame();

    scene.tap({200, 200});
    EXPECT_EQ(at_tested.presses, c.control_sees ? 1 : 0);
    EXPECT_EQ(at_parent.presses, c.parent_sees ? 1 : 0);
    EXPECT_EQ(at_below.presses, c.control_below_sees ? 1 : 0);
}

// With the parent passing too: Stop ends the event at the control; Pass lets the parent see it
// as well; Ignore makes the control invisible, so the parent is picked itself. Either way the
// control beneath the parent is hidden by the picked one.
INSTANTIATE_TEST_SUITE_P(Cases, MouseFilters,
                         testing::Values(FilterCase{MouseFilter::Stop, true, false, false},
                                         FilterCase{MouseFilter::Pass, true, true, false},
                                         FilterCase{MouseFilter::Ignore, false, true, false}));

// The overlay is fully transparent, yet with Stop or Pass it still takes the tap, because picking
// goes by the filter and not by what can be seen. Pass does not help the button either: it hands
// the event to the overlay's ancestors, and the button is its sibling.
TEST(Input, IgnoredOverlayLetsTheButtonBeneathTakeTheTap) {
    for (MouseFilter filter : {MouseFilter::Ignore, MouseFilter::Stop, MouseFilter::Pass}) {
        UiScene scene;
        auto* button = scene.add<Button>("PLAY", "Play");
        button->set_position({100, 100});
        button->set_size({200, 80});
        auto* overlay = scene.add<ColorRect>(Color{0, 0, 0, 0}, "Toast");
        overlay->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
        overlay->set_mouse_filter(filter);
        int pressed = 0;
        button->pressed.connect([&] { ++pressed; });
        scene.frame();
        scene.tap(UiScene::centre(button));
        EXPECT_EQ(pressed, filter == MouseFilter::Ignore ? 1 : 0) << int(filter);
    }
}

TEST(Input, PressedFiresOnReleaseOverTheButtonOnly) {
    struct Path {
        const char* name;
        std::vector<Vec2> moves;  // while held, from the centre (200, 140)
        int expected;
    };
    // The button covers 100 to 300 across and 100 to 180 down, so 200,300 is off it and 210,150 is
    // on it again. Leaving does not cancel the press for good: only the place of the release
    // decides.
    const Path paths[] = {
        {"release where it was pressed", {}, 1},
        {"dragged off and released outside", {{200, 300}}, 0},
        {"dragged off and back", {{200, 300}, {210, 150}}, 1},
    };
    for (const Path& path : paths) {
        UiScene scene;
        auto* button = scene.add<Button>("PLAY");
        button->set_position({100, 100});
        button->set_size({200, 80});
        int pressed = 0;
        button->pressed.connect([&] { ++pressed; });
        scene.frame();
        // Follows the pointer through the moves, so that the release below happens where the last
        // move ended.
        Vec2 at{200, 140};
        scene.mouse_move(at);
        scene.mouse_down(at);
        scene.frame();
        for (Vec2 p : path.moves) {
            scene.mouse_move(p);
            scene.frame();
            at = p;
            // Checked after every move while the button is held: the pressed look goes when the
            // pointer leaves and comes back when it returns.
            EXPECT_EQ(button->state() == ButtonState::Pressed, button->global_rect().contains(p)) << path.name;
        }
        scene.mouse_up(at);
        scene.frame();
        EXPECT_EQ(pressed, path.expected) << path.name;
    }
}

TEST(Input, DisabledButtonSendsNothing) {
    UiScene scene;
    auto* button = scene.add<Button>("SAVE");
    button->set_size({200, 80});
    button->set_disabled(true);
    int pressed = 0;
    button->pressed.connect([&] { ++pressed; });
    scene.frame();
    scene.click(UiScene::centre(button));
    scene.tap(UiScene::centre(button));
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(button->state(), ButtonState::Disabled);
    // The same tap now counts, which shows that the zero above came from the disabled state and
    // not from a tap that missed.
    button->set_disabled(false);
    scene.tap(UiScene::centre(button));
    EXPECT_EQ(pressed, 1);
}

TEST(Input, HoverFollowsTheMouseButNotTouches) {
    UiScene scene;
    auto* button = scene.add<Button>("PLAY");
    button->set_size({200, 80});
    scene.frame();
    scene.mouse_move({50, 40});
    scene.frame();
    EXPECT_EQ(button->state(), ButtonState::Hover);
    // The mouse has to leave before the tap below. Otherwise a hover left over from the mouse
    // could not be told from one caused by the touch.
    scene.mouse_move({500, 500});
    scene.frame();
    EXPECT_EQ(button->state(), ButtonState::Normal);
    scene.tap({50, 40});
    EXPECT_EQ(button->state(), ButtonState::Normal);
}

TEST(Input, PickingFollowsScaleLayersAndVisibility) {
    UiScene scene;
    auto* grown = scene.add<Button>("BIG");
    grown->set_position({100, 100});
    grown->set_size({100, 100});
    // Scaling keeps the pivot in place. It sits at 100 + 50 = 150 on the screen, and the edges 50
    // away from it move to 100 away, giving 50 to 250.
    grown->set_pivot({50, 50});
    grown->set_scale({2, 2});  // drawn over 50..250
    auto* layer = scene.screen->make_child<CanvasLayer>(5);
    auto* top = layer->make_child<Button>("TOP");
    top->set_position({400, 400});
    top->set_size({100, 100});
    auto* hidden = scene.add<Button>("HIDDEN");  // later in the tree than the world layer's others
    hidden->set_position({400, 400});
    hidden->set_size({100, 100});
    hidden->hide();
    auto* beneath = scene.add<Button>("BENEATH");
    // Covers 420 to 480, so the point 450,450 lies within this button, the hidden one and the one
    // on the layer at once.
    beneath->set_position({420, 420});
    beneath->set_size({60, 60});
    scene.frame();

    EXPECT_EQ(gui_pick({60, 60}), grown);     // outside its layout rectangle, inside the drawn one
    EXPECT_EQ(gui_pick({450, 450}), top);     // the higher layer wins over later world controls
    // Hiding the layer takes its button out of picking too, which lets the same point reach the
    // world controls.
    layer->set_visible(false);
    scene.frame();
    EXPECT_EQ(gui_pick({450, 450}), beneath);  // the hidden button takes nothing
}

// One drag and its outcome. A positive distance moves the pointer up and the list forward; a
// negative one pulls the list down.
struct DragCase {
    const char* name;
    bool by_touch;
    float distance;  // upward
    int expected_scroll;
    int expected_presses;
};

class DragScroll : public testing::TestWithParam<DragCase> {};

// Buttons that pass input on, in a list longer than its scroll area.
TEST_P(DragScroll, ScrollsAndCancelsThePressItStartedOn) {
    const DragCase& c = GetParam();
    UiScene scene;
    auto* area = scene.add<ScrollArea>("List");
    area->set_position({0, 100});
    area->set_size({400, 500});
    auto* column = area->make_child<VBoxContainer>();
    int presses = 0;
    std::vector<Button*> buttons;
    // Twenty rows of at least 96 px make 1920 px or more in an area 500 px high, so a scroll of
    // 150 is far from the end and is not cut short.
    for (int i = 0; i < 20; ++i) {
        auto* b = column->make_child<Button>("TEAM " + std::to_string(i));
        b->set_custom_minimum_size({0, 96});
        // With Stop, the events would end at the button and the scroll area around it would have
        // no drag to follow.
        b->set_mouse_filter(MouseFilter::Pass);
        b->pressed.connect([&] { ++presses; });
        buttons.push_back(b);
    }
    scene.frame();
    const Vec2 from = UiScene::centre(buttons[3]);
    // The list moves as far as the pointer: 150 px up gives a scroll of 150, with nothing lost to
    // the threshold. The row therefore stays under the pointer until the release, so the missing
    // press comes from the scroll cancelling it and not from the pointer leaving the button. At 8
    // px no scroll starts and the press goes through.
    scene.drag(from, from - Vec2{0, c.distance}, c.by_touch);
    EXPECT_EQ(area->v_scroll(), c.expected_scroll) << c.name;
    EXPECT_EQ(presses, c.expected_presses) << c.name;
    // A cancelled press must also reset the look of the button, or the row would stay drawn as
    // held down.
    EXPECT_NE(buttons[3]->state(), ButtonState::Pressed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DragScroll,
                         testing::Values(DragCase{"a finger drag scrolls", true, 150, 150, 0},
                                         DragCase{"a mouse drag scrolls", false, 150, 150, 0},
                                         DragCase{"a wobble within the threshold is a tap", true, 8, 0, 1},
                                         DragCase{"a drag past the top stops at the top", true, -100, 0, 0}));

TEST(Input, WheelScrollsTheAreaUnderThePointerThroughButtons) {
    UiScene scene;
    auto* area = scene.add<ScrollArea>();
    area->set_size({400, 300});
    auto* content = area->make_child<Button>("TALL");  // stops pointer presses, not the wheel
    content->set_custom_minimum_size({0, 1000});
    scene.frame();
    InputEvent down;
    down.type = InputType::Wheel;
    down.pos = {200, 150};
    down.delta = {0, -2};  // two notches towards the user
    scene.engine.push_event(down);
    scene.frame();
    // Two notches give 160, so one notch is 80 px, and a negative delta scrolls towards the end.
    EXPECT_EQ(area->v_scroll(), 160);
    // Twenty notches ask for 1600 px more, but the offset stops at the content height less the
    // area height: 1000 - 300 = 700.
    down.delta = {0, -20};
    scene.engine.push_event(down);
    scene.frame();
    EXPECT_EQ(area->v_scroll(), area->v_scroll_max());
    EXPECT_EQ(area->v_scroll_max(), 700);
}

// The screen's hook for what no control took.
struct ScreenHook : Node {
    std::vector<InputType> seen;
    ScreenHook() : Node("Hook") { set_unhandled_input(true); }
    bool unhandled_input(const InputEvent& e) override {
        seen.push_back(e.type);
        return true;
    }
};

TEST(Input, GlobalHandlerSeesATapThatAControlThenTakes) {
    UiScene scene;
    auto* hook = scene.engine.root().make_child<ScreenHook>();
    auto* button = scene.add<Button>("PLAY");
    button->set_size({200, 80});
    std::vector<InputType> global;
    scene.engine.add_global_input_handler(hook, [&](const InputEvent& e) { global.push_back(e.type); });
    int pressed = 0;
    button->pressed.connect([&] { ++pressed; });
    scene.frame();
    scene.tap(UiScene::centre(button));
    EXPECT_EQ(global, (std::vector<InputType>{InputType::PointerDown, InputType::PointerUp}));
    EXPECT_EQ(pressed, 1);
    // The hook stays empty although the global handler saw both events: the button took the tap,
    // so nothing was left unhandled.
    EXPECT_TRUE(hook->seen.empty());
}

TEST(Input, KeysAndTheBackRequestReachTheScreenWhenNoFieldIsFocused) {
    UiScene scene;
    auto* hook = scene.engine.root().make_child<ScreenHook>();
    auto* button = scene.add<Button>("PLAY");
    button->set_size({200, 80});
    scene.frame();
    // Tapping first shows that the button does not take the focus, which would keep the keys below
    // from the hook.
    scene.tap(UiScene::centre(button));  // buttons take no focus
    scene.key(Key::Space);
    scene.key(Key::Right, true);
    scene.engine.push_event(InputEvent::back());
    scene.frame();
    EXPECT_EQ(hook->seen, (std::vector<InputType>{InputType::KeyDown, InputType::KeyDown, InputType::Back}));
    EXPECT_EQ(gui_focused(), nullptr);
    EXPECT_FALSE(scene.engine.quit_requested());
}

TEST(Input, FreeingTheScreenFromAPressHandlerIsSafe) {
    UiScene scene;
    auto* button = scene.add<Button>("QUIT");
    button->set_size({200, 80});
    button->set_mouse_filter(MouseFilter::Pass);
    // Made while the screen still exists. Unlike a plain pointer, the handle can be asked later
    // whether the node is gone.
    Handle<Control> screen(scene.screen);
    // The screen is given up while the release is still being delivered, and since the button
    // passes events on, delivery continues to its ancestors after this handler returns. Queuing
    // the removal keeps those nodes in place until then; deleting them here would pull them from
    // under the delivery.
    button->pressed.connect([&] { scene.screen->queue_free(); });
    scene.frame();
    scene.tap(UiScene::centre(button));
    scene.frame();
    EXPECT_FALSE(screen.alive());
    // This point lay on the button, so a pointer to it kept from the earlier tap would be followed
    // here.
    scene.tap({100, 40});  // nothing left to pick
}

}  // namespace
}  // namespace zf
