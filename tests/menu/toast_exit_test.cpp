// Toasts and the exit confirmation of the main menu.
#include <gtest/gtest.h>

#include "menu_world.h"

namespace zf::test {
namespace {

// Checks the overlays that the main menu adds as its own children: toasts that leave by themselves
// after a set time, and exit confirmations that stay until a button is pressed. Both are found by
// node name among the menu's children, in child order, which is also drawing order. Since overlays
// are freed as they close, the tests search the menu again for each count and do not reuse an
// earlier list.
std::vector<Control*> toasts(const MainMenu& menu) {
    std::vector<Control*> found;
    for (Node* child : menu.children())
        if (child->name() == "Toast") found.push_back(dynamic_cast<Control*>(child));
    return found;
}

class MenuToasts : public ::testing::Test {
protected:
    MenuWorld world;
    // Initialised from world, so it has to stay declared below it: members are initialised in
    // declaration order.
    MainMenu* menu = world.open_menu();
};

TEST_F(MenuToasts, EachToastLeavesTwoPointEightSecondsAfterItsOwnCall) {
    menu->_show_toast("one");
    world.seconds(0.5);
    menu->_show_toast("two");
    world.seconds(0.5);
    menu->_show_toast("three");
    world.frames(1);
    std::vector<Control*> shown = toasts(*menu);
    ASSERT_EQ(shown.size(), 3u);
    // All at the same place, the newest drawn last (on top).
    world.seconds(0.4);
    EXPECT_EQ(shown[0]->global_rect(), shown[2]->global_rect());
    EXPECT_FLOAT_EQ(shown[2]->opacity(), 1.0f);
    EXPECT_FLOAT_EQ(shown[2]->position().y, 160);
    EXPECT_LT(shown[0]->index_in_parent(), shown[2]->index_in_parent());
    // The calls came at 0, 0.5 and 1.0 s, so the toasts end at 2.8, 3.3 and 3.8 s. This wait
    // reaches about 2.87 s and the next two about 3.37 and 3.87 s, each just past one end.
    world.seconds(2.8 - 1.4 + 0.05);  // the first one's time is up
    EXPECT_EQ(toasts(*menu).size(), 2u);
    world.seconds(0.5);
    EXPECT_EQ(toasts(*menu).size(), 1u);
    world.seconds(0.5);
    EXPECT_TRUE(toasts(*menu).empty());
}

TEST_F(MenuToasts, ALongMessageWrapsInsideThePanelAndTouchesPassThrough) {
    // Sixty letters without a space offer no word break, yet the panel must keep its width of 540
    // and grow only in height.
    const std::string long_text(60, 'W');
    menu->_show_toast("a message " + long_text + " that needs a few lines to be read in full");
    world.seconds(0.5);
    auto* panel = toasts(*menu)[0]->get_node_as<Control>("Centre/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->size().x, 540);
    EXPECT_GT(panel->size().y, 100);
    // A press on the toast lands on what lies beneath it.
    Control* under = gui_pick(panel->global_rect().center());
    ASSERT_NE(under, nullptr);
    EXPECT_FALSE(toasts(*menu)[0]->is_ancestor_of(under));
}

TEST_F(MenuToasts, CloseRemovesOnlyItsOwnConfirmationAndConfirmQuitsWithCodeZero) {
    menu->_show_exit_confirmation();
    menu->_show_exit_confirmation();
    world.frames();
    auto confirmations = [&] {
        std::vector<Node*> found;
        for (Node* child : menu->children())
            if (child->name() == "ExitConfirmation") found.push_back(child);
        return found;
    };
    ASSERT_EQ(confirmations().size(), 2u);
    // The later child lies on top, so it is the one whose Close button a tap can reach.
    Node* top = confirmations()[1];
    world.tap(top->get_node_as<Control>("Centre/Panel/Column/Buttons/Close"));
    world.frames();
    ASSERT_EQ(confirmations().size(), 1u);
    // Compares addresses only; top has been removed by now and must not be dereferenced.
    EXPECT_NE(confirmations()[0], top);
    EXPECT_FALSE(device_quit_requested());
    world.tap(confirmations()[0]->get_node_as<Control>("Centre/Panel/Column/Buttons/Confirm"));
    EXPECT_TRUE(device_quit_requested());
    EXPECT_EQ(device_exit_code(), 0);
}

// The dimmer takes every touch meant for the menu beneath.
TEST_F(MenuToasts, TheExitConfirmationKeepsTheMenuFromBeingPressed) {
    menu->_show_exit_confirmation();
    world.frames();
    const std::string before = world.g->home_team_name;
    // The tap goes to the button's place on the screen, not to the button itself, so the
    // confirmation lying over it gets the touch first.
    world.tap(menu->rand_h_btn.get());
    EXPECT_EQ(world.g->home_team_name, before);
}

}  // namespace
}  // namespace zf::test
