// The match drawn by the real headless renderer: the goal with its pop-up, banner and shake,
// the paused match and the replay dialog. Each picture is also written to
// <build>/match_shots/ for a person to open.
#include <gtest/gtest.h>

#include <filesystem>

#include "match_world.h"
#include "support/headless_pictures.h"
#include "state/content/themes.h"
#include "support/pixels.h"

namespace zf::test {
namespace {

class MatchPictures : public ::testing::Test {
protected:
    MatchWorld world;
    // Declared after the world, so it is destroyed first, while the engine and draw list it was
    // opened with still exist.
    HeadlessPictures pictures;

    void SetUp() override {
        // The built assets, when they are there, give the balls their logos.
        const std::string built = std::string(ZF_BUILD_DIR) + "/game/";
        // The pause icon tells whether a built game folder is there. Without it the world's own
        // small root stays in use, and the pictures are drawn with what that holds.
        if (std::filesystem::exists(built + "pauseicon.svg.png")) files_set_game_root(built);
        // A skip raised in SetUp keeps the test body from running, so the tests can rely on an
        // open renderer.
        if (!pictures.open(*world.engine, world.frame_list, 720, 1280, "match_shots"))
            GTEST_SKIP() << "no headless renderer here";
    }

    Image take(const std::string& name) { return pictures.take(name); }
};

TEST_F(MatchPictures, GoalShakesTheArenaButNotTheBackground) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY + 200);
    match->trigger_goal(*match->ball1, 1);
    // Twelve ticks after the goal all three effects are running: the shake lasts 22 ticks and the
    // pop-up about 78.
    world.tick(12);
    const Image goal = take("match_goal");
    ASSERT_TRUE(goal.valid());
    EXPECT_NE(match->game_camera->offset(), (Vec2{0, 0}));
    const ThemeRecord& theme = *match->active_theme;
    // The bottom left corner, in the last of 1280 rows, shows only the background. It must keep
    // its exact theme colour while the camera is shifted.
    expect_near(pixel_at(goal, {4, 1279}), pixel_of(theme.bg_bottom), 4, "background stays put");
    EXPECT_NE(match->event_lbl->opacity(), 0.0f);
    EXPECT_NE(match->goal_banner_panel->opacity(), 0.0f);
}

TEST_F(MatchPictures, GoalAtTheStartStandsAtTheBottomWithWhitePosts) {
    MatchScreen* match = world.open_match();
    // Stops just before the first running tick, so the goal is still where it was first placed.
    world.tick(TICKS_BEFORE_PLAY);
    const Image start = take("match_start");
    ASSERT_TRUE(start.valid());
    const Vec2 c = match->CENTER;
    // The samples are offsets from CENTER: a post 70.45 to either side and 249 below, and the back
    // of the frame at 249 + 74 = 323.
    expect_near(pixel_at(start, c + Vec2{70.45f, 249}), {255, 255, 255}, 8, "right post");
    expect_near(pixel_at(start, c + Vec2{-70.45f, 249}), {255, 255, 255}, 8, "left post");
    expect_near(pixel_at(start, c + Vec2{0, 249 + 74}), {255, 255, 255}, 8, "back of the frame");
    expect_near(pixel_at(start, c + Vec2{5, 278.5f}), {255, 255, 255}, 8, "rim behind the net");
}

TEST_F(MatchPictures, PausedMatchStandsStill) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY + 300);
    match->_toggle_pause();
    const Image first = take("match_paused");
    world.tick(30);
    const Image later = take("match_paused_later");
    ASSERT_TRUE(first.valid());
    // Compares the full pixel data, so anything that still moves during the 30 paused frames makes
    // the pictures differ.
    EXPECT_EQ(first.rgba, later.rgba);
}

TEST_F(MatchPictures, ReplayDialogDimsTheFinishedMatch) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY + 20);
    match->state = MatchState::FULLTIME;
    match->end_match_timer = 0;
    world.tick(125);
    // Taken before the dialog opens, as the undimmed picture the other one is measured against.
    const Image before = take("match_full_time");
    match->_on_restart_pressed();
    world.tick(30);
    const Image dialog = take("match_replay_dialog");
    ASSERT_TRUE(dialog.valid());
    const Pixel dimmed = pixel_at(dialog, {4, 4}), plain = pixel_at(before, {4, 4});
    // A quarter of the brightness is left, so a channel of 80 becomes 20. The panel is 620 wide on
    // a 720 screen, which leaves the corner at (4, 4) outside it.
    EXPECT_NEAR(dimmed.r, plain.r / 4.0, 4);
    EXPECT_NEAR(dimmed.b, plain.b / 4.0, 4);
    auto* panel = match->main_ui_layer->get_node_as<Control>("ReplayDialog/Centre/Panel");
    ASSERT_NE(panel, nullptr);
    const Rect box = panel->global_rect();
    EXPECT_NEAR(box.w, 620, 1);
    // Twelve pixels in from the left edge and 30% of the way down.
    expect_near(pixel_at(dialog, {box.x + 12, box.y + box.h * 0.3f}),
                pixel_of(match->active_theme->bg_bottom.darkened(0.15f)), 4, "panel fill");
}

TEST_F(MatchPictures, FlagBallsAndTheFavouritesHatInAnotherTheme) {
    world.g->current_theme = "Pembe";
    world.g->home_team_name = "TÜRKİYE";
    world.g->away_team_name = "ARJANTİN";
    // The favourite is the home team, so the hat goes to ball1. All these settings are made before
    // the screen opens.
    world.g->favorite_team = "TÜRKİYE";
    world.g->equipped_hat = "viking_helmet";
    world.g->equipped_ball_skin = "gold";
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY);
    // The balls are placed by hand with no tick after it, so they cannot move or hide each other:
    // they stand about 216 apart.
    match->ball1->set_position(match->CENTER + Vec2{-90, -60});
    match->ball2->set_position(match->CENTER + Vec2{90, 60});
    const Image shot = take("match_flags_hat");
    ASSERT_TRUE(shot.valid());
    // Without a hat image there is nothing to sample, so the test ends here, after its picture has
    // been taken.
    if (!match->ball1->hat_texture) GTEST_SKIP() << "no hat image in this game root";
    EXPECT_EQ(match->ball1->z_index(), 6);
    // Inside the helmet, above the ball's top edge: neither turf colour shows there.
    const Pixel hat = pixel_at(shot, match->ball1->position() + Vec2{0, -70});
    const Pixel turf = pixel_of(match->active_theme->pitch_1), stripe = pixel_of(match->active_theme->pitch_2);
    // The three channel differences are added up and must exceed 30. Both turf colours are checked
    // because either could lie behind the sampled point.
    EXPECT_GT(std::abs(hat.r - turf.r) + std::abs(hat.g - turf.g) + std::abs(hat.b - turf.b), 30);
    EXPECT_GT(std::abs(hat.r - stripe.r) + std::abs(hat.g - stripe.g) + std::abs(hat.b - stripe.b), 30);
}

}  // namespace
}  // namespace zf::test
