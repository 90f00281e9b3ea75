// Where the HUD puts things and what the goal pop-up does with them.
#include <gtest/gtest.h>

#include "match_world.h"

namespace zf::test {
namespace {

// Googletest builds a fresh fixture for each test, so settings written to the shared state in one
// test never reach the next, while passes of a loop inside one test do share them.
class HudTest : public ::testing::Test {
protected:
    MatchWorld world;
};

TEST_F(HudTest, ArenaCentreSitsAboveTheMiddleOfThePlayArea) {
    for (float height : {1280.0f, 1560.0f}) {
        // The size is set before the screen opens, because CENTER is checked before any tick could
        // correct it.
        gui_set_viewport_size({720, height});
        MatchScreen* match = world.open_match();
        EXPECT_FLOAT_EQ(match->CENTER.x, 360);
        EXPECT_FLOAT_EQ(match->CENTER.y, (195 + height - 130) / 2 - 58);
        world.tick();
        const Rect restart = match->restart_btn->global_rect();
        EXPECT_FLOAT_EQ(restart.y, match->CENTER.y + 279 + 115);
        EXPECT_FLOAT_EQ(restart.center().x, 360);
        EXPECT_GE(restart.w, 108);
    }
}

TEST_F(HudTest, HeaderDropsLowerUnderTheAutomationRunner) {
    for (bool automation : {false, true}) {
        world.g->is_automation_mode = automation;
        MatchScreen* match = world.open_match();
        world.tick();
        const Rect back = match->abandon_btn->global_rect();
        const Rect pause = match->pause_btn->global_rect();
        EXPECT_GE(back.w, 72);
        EXPECT_GE(back.h, 72);
        EXPECT_GE(pause.w, 72);
        auto* panel = match->main_ui_layer->get_node_as<Control>("Header/HeaderRow/CentreColumn/ScorePanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->global_rect().y, automation ? 115 : 58);
        EXPECT_NEAR(back.center().y, pause.center().y, 0.5f);
        EXPECT_LT(back.x, pause.x);
        // Centres that mirror each other about x = 360 add up to 720.
        EXPECT_NEAR(back.center().x + pause.center().x, 720, 2) << "the row is centred";
    }
}

TEST_F(HudTest, GoalPopupGrowsInCentredOnTheArenaAndFades) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY);
    Label* popup = match->event_lbl.get();
    EXPECT_FLOAT_EQ(popup->opacity(), 0);
    match->trigger_popup("GOL!", Color{1, 0, 0, 1}, Color{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(popup->size().x, 600);
    EXPECT_GE(popup->size().y, 160);
    EXPECT_FLOAT_EQ(popup->scale().x, 0.35f);
    // Nine ticks are 0.15 s, early enough to catch the scale above 1. After 29 ticks it must have
    // settled there.
    world.tick(9);
    EXPECT_GT(popup->scale().x, 1.0f) << "it overshoots on its way in";
    world.tick(20);
    EXPECT_NEAR(popup->scale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(popup->opacity(), 1.0f);
    world.tick(40);  // 0.15 s left: fading
    EXPECT_GT(popup->opacity(), 0.0f);
    EXPECT_LT(popup->opacity(), 0.5f);
    world.tick(20);
    EXPECT_FLOAT_EQ(popup->opacity(), 0.0f);

    // No tick follows this call, so the size, position and pivot checked below have to be set by
    // the trigger itself.
    match->trigger_popup("A VERY LONG GOAL WORD INDEED");
    EXPECT_GT(popup->size().x, 600) << "a wider text widens the label";
    const Vec2 centre = popup->position() + popup->size() / 2;
    EXPECT_FLOAT_EQ(centre.x, match->CENTER.x);
    EXPECT_FLOAT_EQ(centre.y, match->CENTER.y);
    // Scaling works about the pivot, so it must follow the new size or a widened label would grow
    // off centre.
    EXPECT_EQ(popup->pivot(), popup->size() / 2);
}

TEST_F(HudTest, BannerFadesInForHalfASecondAndOutOverTheLastSecond) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY);
    // Setting the timer stands in for a goal. The step ticks add up over its 300: after 15 the
    // fade-in is half done, after 230 there are 1.17 s left and it is still full, after 280 a
    // third of a second gives 0.33, and after 305 it is gone.
    match->goal_banner_timer = 5.0;
    struct Step {
        int ticks;
        float low, high;
    } steps[] = {{15, 0.45f, 0.55f}, {15, 0.99f, 1.0f}, {200, 0.99f, 1.0f}, {50, 0.3f, 0.36f}, {25, 0.0f, 0.0f}};
    for (const Step& s : steps) {
        world.tick(s.ticks);
        EXPECT_GE(match->goal_banner_panel->opacity(), s.low);
        EXPECT_LE(match->goal_banner_panel->opacity(), s.high);
    }
}

TEST_F(HudTest, ScoreRowShowsShortCodesInSideColours) {
    MatchScreen* match = world.open_match();
    auto* home = match->main_ui_layer->get_node_as<Label>("Header/HeaderRow/CentreColumn/ScorePanel/ScoreStack/"
                                                           "ScoreRow/t1_name");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text(), match->ball1->team_short_name);
    // Two empty texts would pass the comparison above, so the code must also hold something.
    EXPECT_FALSE(home->text().empty());
}

}  // namespace
}  // namespace zf::test
