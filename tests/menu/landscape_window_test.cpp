// The main menu in windows lower than a portrait phone (a desktop browser, a maximised
// window): the layout stays 720 x 1280, scaled to the window's height between dark bands,
// and a click at the window position of a button presses that button. The pictures go to
// <build>/menu_shots/ for a person to open.
#include <gtest/gtest.h>

#include <string>

#include "match/match_screen.h"
#include "menu_world.h"
#include "support/headless_pictures.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

struct WindowSize {
    int width, height;
};

class LandscapeWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    MenuWorld world{1280};
    HeadlessPictures pictures;

    void SetUp() override {
        if (!pictures.open(*world.engine, world.frame_list, GetParam().width, GetParam().height, "menu_shots"))
            GTEST_SKIP() << "no headless renderer here";
        world.engine->register_screen("match", [] { return make_match_screen(); });
        world.engine->poll_platform = [this] { pictures.backend().poll_events(*world.engine); };
        world.open_menu();
        world.engine->step_until([&] { return !world.g->loading_card().is_transitioning(); }, 120);
    }

    std::string size_name() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    const Image& take(const std::string& name) { return pictures.take(name + "_" + size_name()); }
    void click_window(Vec2 at) {
        HeadlessPictures::click_window(at);
        world.frames();
    }
    Vec2 window_point(Vec2 layout) const { return pictures.window_point(layout); }
};

TEST_P(LandscapeWindow, TheMenuFitsTheWindowsHeightAndAClickOnStartStartsTheMatch) {
    MainMenu* menu = world.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(pictures.backend().layout_size(), Vec2(720, 1280));
    const Viewport& viewport = pictures.backend().viewport();
    EXPECT_FLOAT_EQ(viewport.area().h, float(GetParam().height));

    const Image& picture = take("menu_window");
    ASSERT_EQ(picture.width, GetParam().width);
    // Bands of the page's dark blue beside the menu, the menu's start button inside.
    const Rect start = menu->start_match_btn->global_rect();
    ASSERT_LE(start.end().y, 1280);
    for (Vec2 beside : {Vec2{5, 400}, Vec2{float(GetParam().width) - 5, 700}})
        expect_near(pixel_at(picture, beside), pixel_of(Viewport::BAND_COLOR), 1, "band");
    const Vec2 face = window_point(start.pos() + Vec2{24, 10});
    expect_near(pixel_at(picture, face), pixel_of(menu->active_theme->bg_top), 3, "start button");

    // A click in a band, level with the start button, presses nothing.
    click_window({3, window_point(start.center()).y});
    world.frames(10);
    EXPECT_EQ(world.engine->current_screen_path(), MainMenu::SCREEN_PATH);

    click_window(window_point(start.center()));
    ASSERT_TRUE(world.engine->step_until([&] { return world.engine->current_screen_path() == "match"; }, 120));
    world.seconds(2);
    take("match_window");
}

INSTANTIATE_TEST_SUITE_P(Windows, LandscapeWindow,
                         ::testing::Values(WindowSize{1280, 800}, WindowSize{1920, 1017}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zf::test
