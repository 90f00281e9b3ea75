// A dialog's dimmer leaves out what its still, opaque panel hides, and only that.
#include <gtest/gtest.h>

#include <cmath>

#include "menu_world.h"

namespace zf::test {
namespace {

// The area the dimmer's drawing covers, in layout pixels.
double covered_area(CanvasItem& item) {
    const DrawList& list = item.recorded();
    double area = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].pos, b = list.vertices[list.indices[i + 1]].pos,
                   c = list.vertices[list.indices[i + 2]].pos;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(DialogDimmer, LeavesOutWhatAStillPanelHidesAndNothingElse) {
    MenuWorld world;
    MainMenu& menu = *world.open_menu();
    menu._open_lucky_wheel();  // a panel that stands still, corners of 24
    world.frames(2);
    auto* dimmer = menu.get_node_as<ColorRect>("LuckyWheel");
    auto* panel = menu.get_node_as<Control>("LuckyWheel/Centre/Panel");
    ASSERT_NE(dimmer, nullptr);
    ASSERT_NE(panel, nullptr);
    const Rect box = panel->global_rect();
    EXPECT_NEAR(covered_area(*dimmer), 720.0 * 1280 - (box.w - 48) * (box.h - 48), 1.0);

    // A panel that pops in (scaled and fading) keeps its dimmer whole.
    menu._show_prize_dialog("TITLE", "+10 Coins");
    world.frames(2);
    ColorRect* prize = nullptr;
    for (Node* child : menu.children())
        if (child->name() == "PrizeDialog") prize = dynamic_cast<ColorRect*>(child);
    ASSERT_NE(prize, nullptr);
    EXPECT_NEAR(covered_area(*prize), 720.0 * 1280, 1.0);
}

}  // namespace
}  // namespace zf::test
