// The title and web start screens drawn by the real headless renderer: the splash at its full
// show, the panel fully in, the light bar mid-way, the title in two languages and the web
// start screen. Each picture is also written to <build>/menu_shots/ for a person to open.
#include <gtest/gtest.h>


#include "title_world.h"
#include "state/content/themes.h"
#include "support/headless_pictures.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

// Frames after the screen's first: the splash holds, the light bar is half-way, everything
// has settled.
constexpr int SPLASH_HOLDING = 60;
constexpr int SHINE_HALF_WAY = 118 + 22;
constexpr int SETTLED = 175;

class TitlePictures : public ::testing::Test {
protected:
    TitleWorld world;
    HeadlessPictures pictures;

    void SetUp() override {
        if (!pictures.open(*world.engine, world.frame_list, "menu_shots")) GTEST_SKIP() << "no headless renderer here";
        // The built game root, when it is there, gives the real logos and icons.
        HeadlessPictures::use_built_game_root_with("game_logo.png");
    }

    Image take(const std::string& name) { return pictures.take(name); }

    // The summed brightness of a screen area.
    static long brightness(const Image& image, const Rect& area) {
        long sum = 0;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x) {
                const Pixel p = pixel_at(image, {float(x), float(y)});
                sum += p.r + p.g + p.b;
            }
        return sum;
    }
};

TEST_F(TitlePictures, SplashAtItsFullShow) {
    world.open_title();
    world.frames(SPLASH_HOLDING - 1);
    const Image splash = take("title_splash");
    ASSERT_TRUE(splash.valid());
    expect_near(pixel_at(splash, {10, 10}), {6, 12, 20}, 2, "the splash's background covers the screen");
    expect_near(pixel_at(splash, {710, 1270}), {6, 12, 20}, 2, "to every corner");
}

TEST_F(TitlePictures, PanelFullyInAndTheLightBarHalfWay) {
    TitleScreen* title = world.open_title();
    world.frames(SHINE_HALF_WAY - 1);
    const Image shine = take("title_shine_mid");
    ASSERT_TRUE(shine.valid());
    EXPECT_GT(title->shine_progress, 0.3);
    EXPECT_LT(title->shine_progress, 0.8);
    world.frames(SETTLED - SHINE_HALF_WAY - 1);
    const Image panel = take("title_panel_in");
    EXPECT_DOUBLE_EQ(title->shine_progress, -1.0);

    const Rect logo = title->logo_container->global_rect();
    EXPECT_GT(brightness(shine, logo), brightness(panel, logo) * 1.05) << "the bar lights the logo up";
    const Rect play = title->play_now_btn->global_rect();
    expect_near(pixel_at(panel, {play.x + 28, play.center().y}), {0, 175, 125}, 10, "PLAY NOW's green face");
    expect_near(pixel_at(panel, {4, 2}), {16, 82, 52}, 40, "the pitch at the top");
}

TEST_F(TitlePictures, TitleInTwoLanguages) {
    TitleScreen* title = world.open_title();
    title->_skip_splash();
    world.frames(60);
    const Image turkish = take("title_turkish");
    world.tap(title->lang_btn);
    world.frames(60);
    const Image english = take("title_english");
    ASSERT_TRUE(english.valid());
    EXPECT_EQ(title->play_now_btn->text(), "PLAY NOW");
    const Rect play = title->play_now_btn->global_rect();
    EXPECT_NE(brightness(turkish, play), brightness(english, play)) << "the button's text changed";
}

TEST_F(TitlePictures, SignInButtonOnceConnected) {
    world.g->login_method = "google";
    world.g->save_progression();
    TitleScreen* title = world.open_title();
    title->_skip_splash();
    world.frames(60);
    const Image connected = take("title_connected");
    ASSERT_TRUE(connected.valid());
    const Rect button = title->gp_btn->global_rect();
    // The dark green face at 230/255 over the panel.
    expect_near(pixel_at(connected, {button.x + 30, button.center().y}), {15, 60, 35}, 12, "connected face");
}

TEST_F(TitlePictures, WebStartScreen) {
    WebStartScreen* web = world.open_web_start();
    world.frames(3);
    const Image start = take("web_start");
    ASSERT_TRUE(start.valid());
    const Color background = find_theme(world.g->current_theme)->bg_bottom;
    expect_near(pixel_at(start, {10, 10}), pixel_of(background), 2, "the theme's background");
    const Rect play = web->play_btn->global_rect();
    EXPECT_NEAR(play.center().x, 360, 1);
}

}  // namespace
}  // namespace zf::test
