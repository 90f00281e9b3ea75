// The title screen's intro: the splash timeline frame by frame, every way of skipping it,
// the back request and the idle effects after the reveal.
#include <gtest/gtest.h>

#include "engine/core/tween.h"
#include "title_world.h"

namespace zf::test {
namespace {

// Frames of the timeline: it starts one frame after the screen's first.
constexpr int FULLY_SHOWN = 24;   // 0.4 s
// Seconds times 60 frames: 1.6 s is 96 and 1.95 s is 117, which leaves 21 frames, or 0.35 s, for
// the fade.
constexpr int FADE_START = 96;    // 1.6 s
constexpr int SPLASH_GONE = 117;  // 1.95 s
constexpr int PANEL_IN = 36;      // 0.6 s after that

// Starts each test with the title's first frame already shown and the splash timeline not yet
// begun. The next frame is therefore frame 1 of the timeline, and the counts above are measured
// from there. Title is declared after world because its initialiser uses it.
class TitleIntroTest : public ::testing::Test {
protected:
    TitleWorld world;
    TitleScreen* title = world.open_title();

    float splash_opacity() const { return title->splash_overlay->opacity(); }
    float panel_scale() const { return title->center_panel->scale().x; }
    // The bar rests at -1.0, outside this range, so the test is true just while a sweep is
    // running.
    bool shining() const { return title->shine_progress > -0.3 && title->shine_progress < 1.4; }

    // Compares with the end values, so a panel still growing from its hidden scale of 0.92 fails.
    void expect_panel_shown_at_once() const {
        EXPECT_FALSE(title->is_intro_active);
        EXPECT_FALSE(title->splash_overlay->visible());
        EXPECT_FLOAT_EQ(title->center_panel->opacity(), 1);
        EXPECT_FLOAT_EQ(panel_scale(), 1);
    }
};

TEST_F(TitleIntroTest, WithoutInputTheSplashFadesInHoldsAndGivesWayToThePanel) {
    // The first frame shows the splash opaque over the hidden panel.
    EXPECT_TRUE(title->is_intro_active);
    EXPECT_FLOAT_EQ(splash_opacity(), 1);
    EXPECT_FLOAT_EQ(title->center_panel->opacity(), 0);
    EXPECT_FLOAT_EQ(panel_scale(), 0.92f);

    world.frames();  // the timeline's first frame
    const double t = 1.0 / 60;
    // The opacity restarts from 0: one frame is 0.0417 of the 0.4 s, and the quadratic ease-out
    // gives 1 - (1 - 0.0417)^2, about 0.08. The scale on the next line grows linearly over 0.5 s.
    EXPECT_NEAR(splash_opacity(), ease_value(Trans::Quad, Ease::Out, t / 0.4), 1e-5);
    EXPECT_NEAR(title->splash_overlay->scale().x, 0.95 + 0.05 * t / 0.5, 1e-5);
    EXPECT_EQ(title->splash_overlay->pivot(), title->splash_overlay->size() / 2) << "it grows about the centre";

    // With the frame above this makes 23, the last one before the splash is opaque.
    world.frames(FULLY_SHOWN - 2);
    EXPECT_LT(splash_opacity(), 1);
    world.frames();
    EXPECT_FLOAT_EQ(splash_opacity(), 1);
    world.frames(30 - FULLY_SHOWN);
    EXPECT_FLOAT_EQ(title->splash_overlay->scale().x, 1);

    world.frames(FADE_START - 30);
    EXPECT_FLOAT_EQ(splash_opacity(), 1) << "held until 1.6 s";
    world.frames(10);
    EXPECT_GT(splash_opacity(), 0);
    EXPECT_LT(splash_opacity(), 0.8f);
    EXPECT_FLOAT_EQ(title->center_panel->opacity(), 0) << "the panel waits for the splash";

    // 1 + 22 + 1 + 6 + 66 + 10 frames have run, 106 in all; ten more stop at 116, one short of the
    // end, to pin the exact frame on which the intro finishes.
    world.frames(SPLASH_GONE - FADE_START - 11);
    EXPECT_TRUE(title->is_intro_active);
    world.frames();
    EXPECT_FALSE(title->is_intro_active) << "over at 1.95 s";
    EXPECT_FALSE(title->splash_overlay->visible());

    world.frames();  // the panel starts to appear, and the light bar sweeps with it
    EXPECT_GT(title->center_panel->opacity(), 0);
    EXPECT_TRUE(shining());
    world.frames(PANEL_IN / 2 - 1);
    EXPECT_GT(title->center_panel->opacity(), 0.5f);
    // The scale may overshoot 1 on its way in, but stays below 1.1.
    EXPECT_LT(panel_scale(), 1.1f);
    world.frames(PANEL_IN / 2);
    EXPECT_FLOAT_EQ(title->center_panel->opacity(), 1);
    EXPECT_FLOAT_EQ(panel_scale(), 1);
}

TEST_F(TitleIntroTest, LightBarSweepsAtTheRevealAndThenEveryFourAndAHalfSeconds) {
    title->_skip_splash();
    world.frames();
    EXPECT_TRUE(shining());
    // Together with the frame above this makes 45 frames, exactly the 0.75 s of one sweep.
    world.frames(44);
    EXPECT_DOUBLE_EQ(title->shine_progress, -1.0) << "idle after its 0.75 s sweep";
    // Brings the count to 268, just before the repeat at 4.5 s, which is frame 270. The four
    // frames after it end at 272, inside the second sweep.
    world.frames(268 - 45);
    EXPECT_FALSE(shining());
    world.frames(4);
    EXPECT_TRUE(shining()) << "again 4.5 s after the reveal";
    // Another 270 frames lead to 542, just after the third sweep begins at 540.
    world.seconds(4.5);
    EXPECT_TRUE(shining());
}

TEST_F(TitleIntroTest, LogoBreathesAndPlayNowPulsesFromTheReveal) {
    world.frames(10);
    EXPECT_FLOAT_EQ(title->logo_rect->scale().x, 1) << "still during the splash";
    title->_skip_splash();
    // The two loops have different half periods, so the waits alternate between them. PLAY NOW
    // peaks at 1.3 s and is back at 2.6 s; the logo peaks at 1.6 s and reaches its low at 3.2 s.
    world.seconds(1.3);
    EXPECT_NEAR(title->play_now_btn->scale().x, 1.02f, 1e-4);
    world.seconds(0.3);
    EXPECT_NEAR(title->logo_rect->scale().x, 1.04f, 1e-4);
    world.seconds(1.0);
    EXPECT_NEAR(title->play_now_btn->scale().x, 1.0f, 1e-4);
    world.seconds(0.6);
    EXPECT_NEAR(title->logo_rect->scale().x, 0.98f, 1e-4);
    EXPECT_EQ(title->logo_rect->pivot(), title->logo_rect->size() / 2);
    EXPECT_EQ(title->play_now_btn->pivot(), title->play_now_btn->size() / 2);
}

TEST_F(TitleIntroTest, TapInTheFirstFrameShowsThePanelAndTheTimelineNeverStarts) {
    world.tap(Vec2{360, 640});
    expect_panel_shown_at_once();
    EXPECT_EQ(title->intro_tween, nullptr);
    // Runs past frame 117, where the timeline would have ended, to show that nothing hides the
    // panel again later.
    world.frames(130);
    EXPECT_FLOAT_EQ(title->center_panel->opacity(), 1);
    EXPECT_FALSE(title->splash_overlay->visible());
}

TEST_F(TitleIntroTest, TapKeyOrBackDuringTheSplashSkipsItAtOnce) {
    const std::function<void(TitleWorld&)> skips[] = {
        [](TitleWorld& w) { w.tap(Vec2{50, 1200}); },
        [](TitleWorld& w) { w.key(Key::Other); },
        [](TitleWorld& w) { w.back(); },
    };
    for (const auto& skip : skips) {
        TitleWorld fresh;
        TitleScreen* screen = fresh.open_title();
        // Frame 60 lies between full show at 24 and the fade at 96. Each way of skipping needs a
        // new world, because a skipped splash does not come back.
        fresh.frames(60);  // the splash is holding
        skip(fresh);
        EXPECT_FALSE(screen->is_intro_active);
        EXPECT_FALSE(screen->splash_overlay->visible());
        EXPECT_FLOAT_EQ(screen->center_panel->opacity(), 1);
        EXPECT_FLOAT_EQ(screen->center_panel->scale().x, 1);
        EXPECT_GT(screen->shine_progress, -0.3) << "the first light bar starts at once";
        EXPECT_FALSE(device_quit_requested()) << "during the splash the back request only skips it";
        EXPECT_FALSE(fresh.g->loading_card().is_transitioning()) << "skipping is not PLAY NOW";
    }
}

TEST_F(TitleIntroTest, BackRequestAfterTheSplashEndsTheProgram) {
    title->_skip_splash();
    world.frames();
    // Checked before the back request as well, so that the skip itself is known not to ask for the
    // quit.
    EXPECT_FALSE(device_quit_requested());
    world.back();
    EXPECT_TRUE(device_quit_requested());
}

TEST(TitleSplash, WithoutAStudioLogoTheSplashShowsOnlyItsTexts) {
    for (bool with_logo : {true, false}) {
        TitleWorld world;
        // The file has to go before the title opens, since the screen builds its splash then.
        if (!with_logo) std::filesystem::remove(world.file("velmor studio 2.png"));
        TitleScreen* title = world.open_title();
        EXPECT_EQ(title->splash_overlay->get_node("Centre/Column/StudioLogo") != nullptr, with_logo);
        auto* name = title->splash_overlay->get_node_as<Label>("Centre/Column/StudioName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "VELMOR ST\u00DCDYO");
        EXPECT_EQ(title->splash_overlay->get_node_as<Label>("Centre/Column/Presents")->text(), "SUNAR");
        EXPECT_EQ(title->splash_overlay->get_node_as<Label>("SkipHint")->text(), "Ge\u00E7mek i\u00E7in dokunun");
    }
}

TEST(TitleLogo, WithoutAnyLogoFileTheLogoAreaKeepsItsBackplate) {
    TitleWorld world;
    std::filesystem::remove(world.file("game_logo.png"));
    TitleScreen* title = world.open_title();
    EXPECT_EQ(title->logo_texture, 0u);
    EXPECT_EQ(title->logo_rect, nullptr);
    EXPECT_NE(title->logo_container->get_node("Backplate"), nullptr);
    title->_skip_splash();
    world.seconds(5);  // no breathing and no repeating light bar without a logo; nothing breaks
    // With a logo, 5 s would fall inside the second sweep, which runs from 4.5 s to 5.25 s, so the
    // resting value shows that no repeat was started.
    EXPECT_DOUBLE_EQ(title->shine_progress, -1.0);

    TitleWorld fallback;
    // One rename does both steps: it takes the preferred logo away and puts a valid picture under
    // the fallback name.
    std::filesystem::rename(fallback.file("game_logo.png"), fallback.file("icon.png"));
    EXPECT_NE(fallback.open_title()->logo_rect, nullptr) << "icon.png serves as the last choice";
}

}  // namespace
}  // namespace zf::test
