// The team ball on its own: spawning, the motion step, bounces and its look.
#include <gtest/gtest.h>

#include <cmath>

#include "match/spark_sink.h"
#include "match/team_ball.h"
#include "match_world.h"
#include "state/content/teams.h"

namespace zf::test {
namespace {

// The tests measure distances and headings from this point. A ball placed exactly on it feels no
// pull, which isolates the other motion rules.
constexpr Vec2 CENTRE{360, 614.5f};

// A parent that keeps every spark a ball sends it.
class SparkRecorder : public Node2D, public SparkSink {
public:
    struct Spark {
        Vec2 pos, base_vel;
        Color color;
    };
    std::vector<Spark> sparks;
    // Sparks pile up in arrival order until place() clears them, so a test that counts a single
    // burst has to go through place() first.
    void create_particle(Vec2 p_pos, Vec2 base_vel, Color p_color) override {
        sparks.push_back({p_pos, base_vel, p_color});
    }
};


class TeamBallTest : public ::testing::Test {
protected:
    MatchWorld world;
    // Members are built in declaration order: the world supplies the engine root, the recorder
    // hangs under it and the ball under the recorder, so the ball's sparks land in this list.
    // Reordering the three fields would use one before it exists.
    SparkRecorder* parent = world.engine->root().make_child<SparkRecorder>();
    TeamBall* ball = parent->make_child<TeamBall>("ball");

    // A ball of a team at a place, moving, with the trail emptied.
    void place(Vec2 at, Vec2 velocity, const std::string& team = "GALATA FK") {
        // init_ball picks its own spawn point and launch velocity, so it runs first and the wanted
        // values are written over its result. Called last, it would discard the test's position
        // and speed.
        ball->init_ball(team, CENTRE);
        ball->set_position(at);
        ball->velocity = velocity;
        parent->sparks.clear();
    }
    // The textures the ball's drawing uses, in drawing order.
    std::vector<TextureId> drawn_textures() {
        // Asks for a fresh recording, so that fields a test changed since the last drawing show up
        // in the commands read below.
        ball->queue_redraw();
        std::vector<TextureId> ids;
        // Commands without a texture or without indices are passed over, so plain coloured shapes
        // do not appear in the result.
        for (const DrawCommand& cmd : ball->recorded().commands)
            if (cmd.texture && cmd.index_count) ids.push_back(cmd.texture);
        return ids;
    }
    // The bounding box of the vertices drawn with one texture.
    Rect drawn_box(TextureId texture) {
        ball->queue_redraw();
        const DrawList& list = ball->recorded();
        // The extremes start inverted so that the first matching vertex replaces all four. If
        // nothing is drawn with the texture, the box comes back with a width and height of about
        // -2e9, which fails a size check.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t c = 0; c < list.commands.size(); ++c) {
            if (list.commands[c].texture != texture) continue;
            // A command's vertices run from its vertex_offset up to, but not including,
            // vertex_end(c). Positions are relative to the ball's centre, not to the field.
            for (uint32_t v = list.commands[c].vertex_offset; v < list.vertex_end(c); ++v) {
                x0 = std::min(x0, list.vertices[v].pos.x), y0 = std::min(y0, list.vertices[v].pos.y);
                x1 = std::max(x1, list.vertices[v].pos.x), y1 = std::max(y1, list.vertices[v].pos.y);
            }
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// --- Motion ----------------------------------------------------------------------------------

TEST_F(TeamBallTest, SpeedFloorRaisesSlowAndResting_BallsBeforeFriction) {
    // Slow balls keep their heading while being raised to the floor. A resting ball has no heading
    // to keep, so it sets off along +x.
    struct Case {
        Vec2 velocity;
        Vec2 direction;  // expected heading
    } cases[] = {{{1.0f, 0}, {1, 0}}, {{0, -3.0f}, {0, -1}}, {{0, 0}, {1, 0}}};
    for (const Case& c : cases) {
        place(CENTRE, c.velocity);  // on the centre: no pull
        ball->move();
        // The floor comes first and friction second, so the speed after one step is MIN_SPEED *
        // FRICTION, slightly different from the floor itself. With no card running, the position
        // moves by that same length.
        const Vec2 expected = c.direction * (TeamBall::MIN_SPEED * TeamBall::FRICTION);
        EXPECT_NEAR(ball->velocity.x, expected.x, 1e-5f);
        EXPECT_NEAR(ball->velocity.y, expected.y, 1e-5f);
        EXPECT_NEAR(length(ball->position() - CENTRE), TeamBall::MIN_SPEED * TeamBall::FRICTION, 1e-4f);
    }
}

// The ball sits to the right of the centre and moves straight along y, so the two effects land on
// separate axes: x shows the pull alone and y the friction alone. The expected x carries no
// friction factor, because the pull is added after friction.
TEST_F(TeamBallTest, FastBallKeepsItsSpeedLessFrictionPlusThePull) {
    place(CENTRE + Vec2{100, 0}, {0, 9});
    ball->move();
    // The pull points back at the centre (-x).
    EXPECT_NEAR(ball->velocity.x, -TeamBall::GRAVITY, 1e-6f);
    EXPECT_NEAR(ball->velocity.y, 9 * TeamBall::FRICTION, 1e-5f);
}

TEST_F(TeamBallTest, CardSlowDownShortensTheStepWithRedFirst) {
    // Each row gives the timers before one step, the multiplier that step must use and the timers
    // after it. In the last row a red timer of 1 still slows its step by 0.35 and ends at 0, while
    // the yellow one stays at 40.
    struct Case {
        int red, yellow;
        float multiplier;
        int red_after, yellow_after;
    } cases[] = {
        {0, 0, 1.0f, 0, 0},
        {120, 0, 0.35f, 119, 0},
        {0, 120, 0.65f, 0, 119},
        {50, 120, 0.35f, 49, 120},  // the yellow timer waits while the red one runs
        {1, 40, 0.35f, 0, 40},
    };
    for (const Case& c : cases) {
        place(CENTRE, {8, 0});
        // The timers are set after place(), since that call initialises the ball again.
        ball->nerf_timer = c.red;
        ball->yellow_nerf_timer = c.yellow;
        ball->move();
        EXPECT_FLOAT_EQ(ball->speed_multiplier, c.multiplier) << c.red << "/" << c.yellow;
        EXPECT_EQ(ball->nerf_timer, c.red_after);
        EXPECT_EQ(ball->yellow_nerf_timer, c.yellow_after);
        // The multiplier scales the distance travelled, not the stored velocity. With a red card
        // the ball covers 8 * FRICTION * 0.35 while its velocity stays 8 * FRICTION long, so full
        // speed returns by itself when the timer runs out.
        EXPECT_NEAR(ball->position().x - CENTRE.x, 8 * TeamBall::FRICTION * c.multiplier, 1e-4f);
        EXPECT_NEAR(length(ball->velocity), 8 * TeamBall::FRICTION, 1e-4f) << "the velocity keeps its length";
    }
    // After the red card the yellow slow-down carries on.
    place(CENTRE, {8, 0});
    // The first step spends the last red tick and leaves yellow at 30. The second finds red at 0,
    // uses 0.65 and takes yellow to 29.
    ball->nerf_timer = 1;
    ball->yellow_nerf_timer = 30;
    ball->move();
    ball->move();
    EXPECT_FLOAT_EQ(ball->speed_multiplier, 0.65f);
    EXPECT_EQ(ball->yellow_nerf_timer, 29);
}

TEST_F(TeamBallTest, TrailHoldsTheNewestTenPositionsNewestFirst) {
    place(CENTRE, {6, 0});
    // Fourteen steps overfill the ten places, so the oldest positions must have been dropped. The
    // ball travels along +x, which makes a newer entry the one with the larger x.
    for (int i = 0; i < 14; ++i) ball->move();
    ASSERT_EQ(ball->history.size(), 10u);
    EXPECT_EQ(ball->history.front(), ball->position());
    EXPECT_GT(ball->history[0].x, ball->history[9].x);
    // A new spawn must empty the trail, or it would still show positions from before the spawn.
    ball->init_ball("GALATA FK", CENTRE);
    EXPECT_TRUE(ball->history.empty());
}

// --- Bounces ---------------------------------------------------------------------------------

TEST_F(TeamBallTest, RimBounceMirrorsWhateverTheDirectionAndSnapsInside) {
    struct Case {
        Vec2 offset;    // from the centre
        Vec2 velocity;
    } cases[] = {
        {{230, 0}, {5, 1}},     // heading out
        {{230, 0}, {-5, 1}},    // heading back in while still overlapping: mirrored outward too
        {{0, -240}, {0, -7}},
    };
    for (const Case& c : cases) {
        place(CENTRE + c.offset, c.velocity);
        ASSERT_TRUE(ball->collide_wall(CENTRE, 279));
        // The unit vector from the ball to the centre, which is the rim's normal at the point of
        // contact.
        const Vec2 inward = c.offset / -length(c.offset);
        EXPECT_NEAR(length(ball->position() - CENTRE), 279 - TeamBall::BALL_RADIUS, 1e-3f);
        // The part of the velocity along the normal changes sign whichever way it pointed. In the
        // second case it is +5 inward before the bounce and -5 * BOUNCE_DAMPING after it, so the
        // ball heads outward.
        EXPECT_NEAR(dot(ball->velocity, inward), -dot(c.velocity, inward) * TeamBall::BOUNCE_DAMPING, 1e-4f);
        EXPECT_NEAR(length(ball->velocity), length(c.velocity) * TeamBall::BOUNCE_DAMPING, 1e-4f);
        // The burst size is random: 8 sparks for a normal hit, 12 for a strong one. Both are
        // accepted here, and the size then decides which push to expect.
        ASSERT_TRUE(parent->sparks.size() == 8 || parent->sparks.size() == 12);
        const float push = parent->sparks.size() == 8 ? 3.33f : 6.67f;
        for (const auto& s : parent->sparks) {
            EXPECT_NEAR(length(s.pos - CENTRE), 279, 1e-3f) << "sparks start at the ball's outermost point";
            EXPECT_NEAR(s.base_vel.x, inward.x * push, 1e-4f);
            EXPECT_EQ(s.color, parent->sparks.front().color) << "one colour per burst";
        }
    }
}

TEST_F(TeamBallTest, RimTestStartsOnlyBeyondTheRimLessTheRadius) {
    // 222.5 plus the radius of 56.5 is exactly 279, and the contact test is strict, so this is
    // still a miss. A tenth of a pixel further out, below, counts as a hit.
    place(CENTRE + Vec2{222.5f, 0}, {5, 0});
    EXPECT_FALSE(ball->collide_wall(CENTRE, 279)) << "touching the rim exactly is no contact";
    EXPECT_TRUE(parent->sparks.empty());
    ball->set_position(CENTRE + Vec2{222.6f, 0});
    EXPECT_TRUE(ball->collide_wall(CENTRE, 279));
}

TEST_F(TeamBallTest, StrongRimHitsComeOneTimeInTen) {
    int strong = 0, hits = 2000;
    // With a chance of 0.1, about 200 strong hits are expected in 2000. The tolerance accepts
    // roughly 150 to 250, wide enough for ordinary random scatter.
    for (int i = 0; i < hits; ++i) {
        // Placing the ball again before each hit also clears the sparks, so the size read below
        // belongs to one burst.
        place(CENTRE + Vec2{240, 0}, {5, 0});
        ball->collide_wall(CENTRE, 279);
        strong += parent->sparks.size() == 12;
    }
    EXPECT_NEAR(strong / double(hits), 0.1, 0.025);
}

TEST_F(TeamBallTest, PostBounceLeavesFasterAndOutOfReach) {
    const Vec2 post = CENTRE + Vec2{0, 249};
    place(post + Vec2{-40, -30}, {4, 3});  // 50 px away, heading straight at it
    ASSERT_TRUE(ball->collide_post(post));
    // 60.5 is the ball's radius of 56.5 plus 4 for the post. The ball started 50 px away, so it is
    // pushed out by 10.5 px along the line between them.
    EXPECT_NEAR(length(ball->position() - post), 60.5f, 1e-3f);
    // A head-on hit reverses both components, and the factor above 1 makes the post add speed: 5
    // px per step becomes 5.2.
    EXPECT_NEAR(ball->velocity.x, -4 * 1.04f, 1e-4f);
    EXPECT_NEAR(ball->velocity.y, -3 * 1.04f, 1e-4f);
    ASSERT_EQ(parent->sparks.size(), 8u);
    // The direction from the post to the ball: (-40, -30) divided by its length of 50.
    const Vec2 normal{-0.8f, -0.6f};
    EXPECT_NEAR(parent->sparks[0].base_vel.x, normal.x * 4, 1e-4f);
    EXPECT_NEAR(length(parent->sparks[0].pos - post), 4.0f, 1e-3f) << "the point that faces the post";

    place(post + Vec2{60.5f, 0}, {-4, 0});
    EXPECT_FALSE(ball->collide_post(post)) << "60.5 px away is out of reach";
}

// --- Spawning --------------------------------------------------------------------------------

TEST_F(TeamBallTest, SpawnSearchTakesTheFirstSpotClearOfTheOtherBall) {
    rand_seed(11);
    ball->init_ball("FENER FK", CENTRE, CENTRE + Vec2{500, 0});
    // Seeding again with the same number replays the draws init_ball made. This works while the
    // search draws the angle first and the distance second, with no other draw before them.
    rand_seed(11);
    // The spot is at most 80 px from the centre and the other ball 500 px away, so they are at
    // least 420 px apart and the first try is accepted.
    const double angle = rand_range(0.0, TAU), distance = rand_range(20.0, 80.0);
    EXPECT_NEAR(ball->position().x, CENTRE.x + std::cos(angle) * distance, 1e-3);
    EXPECT_NEAR(ball->position().y, CENTRE.y + std::sin(angle) * distance, 1e-3);
    EXPECT_NEAR(length(ball->velocity), TeamBall::SPEED, 1e-4f);
    const Vec2 to_centre = (CENTRE - ball->position()) / length(CENTRE - ball->position());
    // The launch heading may stray up to 0.5 radians from the line to the centre, so its cosine
    // with that line is at least about 0.878.
    EXPECT_GT(dot(ball->velocity / TeamBall::SPEED, to_centre), std::cos(0.5f) - 1e-4f);
}

TEST_F(TeamBallTest, SpawnSearchGivesUpAfterAHundredTriesAndKeepsTheLast) {
    // With the other ball 20 px from the centre no spawn point is 124.3 px away from it.
    rand_seed(3);
    // A spawn point lies at most 80 px from the centre, so it is at most 100 px from the other
    // ball. All tries fail, and the limit is what ends the search.
    ball->init_ball("FENER FK", CENTRE, CENTRE + Vec2{20, 0});
    rand_seed(3);
    Vec2 last;
    // Replays all hundred tries, two draws each, and keeps the final pair. One try more or less in
    // init_ball would give a different spot.
    for (int i = 0; i < 100; ++i) {
        const double angle = rand_range(0.0, TAU), distance = rand_range(20.0, 80.0);
        last = CENTRE + Vec2{float(std::cos(angle) * distance), float(std::sin(angle) * distance)};
    }
    EXPECT_NEAR(ball->position().x, last.x, 1e-3f);
    EXPECT_NEAR(ball->position().y, last.y, 1e-3f);
}

// --- Look ------------------------------------------------------------------------------------

TEST_F(TeamBallTest, FavouriteWearsTheHatAboveTheOtherBallEvenWithoutItsImage) {
    struct Case {
        std::string favourite, hat;
        bool hat_file;
        int order;
        bool has_hat;
    } cases[] = {
        {"", "viking_helmet", true, 2, false},
        {"GALATA FK", "none", true, 2, false},
        {"GALATA FK", "viking_helmet", true, 6, true},
        {"GALATA FK", "magic_hat", false, 6, false},  // image missing: raised all the same
    };
    const TeamRecord* galata = find_team("GALATA FK");
    ASSERT_NE(galata, nullptr);
    // The file has to exist before init_ball runs, because the hat texture is loaded there. No
    // image is written for the magic hat.
    write_png(world.file("hat_viking.png"), 16, Color{0.5f, 0.3f, 0.1f, 1});
    for (const Case& c : cases) {
        world.g->favorite_team = c.favourite;
        world.g->equipped_hat = c.hat;
        ball->init_ball("GALATA FK", CENTRE);
        // The order is 6 for a favourite with a hat equipped and 2 otherwise. It follows the
        // equipped hat, not whether its image was found.
        EXPECT_EQ(ball->z_index(), c.order) << c.favourite << " " << c.hat;
        EXPECT_EQ(ball->hat_texture != 0, c.has_hat) << c.favourite << " " << c.hat;
        EXPECT_EQ(ball->is_favorite_team, !c.favourite.empty());
    }
}

TEST_F(TeamBallTest, TeamsSharingTheFavouritesShortCodeCountAsTheFavourite) {
    const TeamRecord* fav = nullptr;
    const TeamRecord* twin = nullptr;
    // Takes the first pair of different records with equal short codes. Once fav is set the
    // condition stays false, so later pairs do not replace it.
    for (const TeamRecord& a : teams())
        for (const TeamRecord& b : teams())
            if (!fav && &a != &b && a.short_code == b.short_code) fav = &a, twin = &b;
    ASSERT_NE(fav, nullptr) << "the team table has teams that share a short code";
    world.g->favorite_team = fav->name;
    ball->init_ball(twin->name, CENTRE);
    EXPECT_TRUE(ball->is_favorite_team);
    // A favourite that is not in the team table has no short code to share, so the same ball stops
    // counting as the favourite.
    world.g->favorite_team = "NO SUCH TEAM";
    ball->init_ball(twin->name, CENTRE);
    EXPECT_FALSE(ball->is_favorite_team);
}

TEST_F(TeamBallTest, HatSizeFollowsTheHatEquippedAtDrawingTime) {
    write_png(world.file("hat_viking.png"), 16, Color{0.5f, 0.3f, 0.1f, 1});
    world.g->favorite_team = "GALATA FK";
    world.g->equipped_hat = "viking_helmet";
    place(CENTRE, {6, 0});
    ASSERT_NE(ball->hat_texture, 0u);
    struct Case {
        const char* hat;
        // Relative to the ball's centre: x is minus half the width, and y is the ball's top
        // (-56.5) less the hat's height plus the overlap with the ball. For the helmet that is
        // -56.5 - 52 + 18 = -90.5.
        Rect box;
    } cases[] = {
        {"viking_helmet", {-39, -56.5f - 52 + 18, 78, 52}},
        {"magic_hat", {-25, -56.5f - 42 + 12, 50, 42}},
        {"kings_crown", {-23, -56.5f - 32 + 10, 46, 32}},
    };
    for (const Case& c : cases) {
        // The texture loaded by place() stays the same, while the size and overlap are looked up
        // again by hat name at each drawing.
        world.g->equipped_hat = c.hat;
        const Rect box = drawn_box(ball->hat_texture);
        EXPECT_NEAR(box.x, c.box.x, 1e-3f) << c.hat;
        EXPECT_NEAR(box.y, c.box.y, 1e-3f) << c.hat;
        EXPECT_NEAR(box.w, c.box.w, 1e-3f) << c.hat;
        EXPECT_NEAR(box.h, c.box.h, 1e-3f) << c.hat;
    }
}

TEST_F(TeamBallTest, NationalSideIsARoundFlagOnlyWithItsBadgeImage) {
    const TeamRecord* turkey = find_team("TÜRKİYE");
    ASSERT_NE(turkey, nullptr);
    ASSERT_TRUE(turkey->national);
    place(CENTRE, {6, 0}, turkey->name);
    EXPECT_FALSE(ball->is_flag_ball()) << "no badge file: a striped ball";

    write_png(world.file("tur1.png"), 16, Color{1, 0, 0, 1});
    // The ball is initialised again because the badge is looked up there. The earlier miss must
    // not stop the new file from being found.
    place(CENTRE, {6, 0}, turkey->name);
    ASSERT_NE(ball->badge_texture, 0u);
    EXPECT_TRUE(ball->is_flag_ball());
    const Rect flag = drawn_box(ball->badge_texture);
    // 113 is twice the radius of 56.5.
    EXPECT_NEAR(flag.w, 113, 1e-3f) << "the flag fills the ball's square";
    EXPECT_EQ(drawn_textures(), std::vector<TextureId>{ball->badge_texture}) << "no logo over a flag";
}

TEST_F(TeamBallTest, BadgeFilesFollowTheShortCodeWithFourClubAliases) {
    // The usual name is the short code in lower case followed by 1.png, as WAL gives wal1.png.
    // FEN, TRA, GAL and MCI are the aliases that depart from it.
    struct Case {
        const char* code;
        const char* file;
    } cases[] = {{"FB", "fb1.png"}, {"FEN", "fb1.png"}, {"TRA", "ts1.png"}, {"GAL", "gs1.png"},
                 {"MCI", "mc1.png"}, {"WAL", "wal1.png"}, {"KSA", "ksa1.png"}, {"XYZ", ""}};
    for (const Case& c : cases) EXPECT_EQ(badge_file_for(c.code), c.file) << c.code;
}

TEST_F(TeamBallTest, CardMarkerBlinksInRunsOfSevenOrEightTicks) {
    place(CENTRE, {6, 0});
    const auto marker_drawn = [&](int red, int yellow) {
        ball->nerf_timer = red;
        ball->yellow_nerf_timer = yellow;
        ball->queue_redraw();
        const uint32_t red_colour = Color::rgba8(250, 10, 10).packed();
        const uint32_t yellow_colour = Color::rgba8(255, 220, 0).packed();
        // A bit set: 1 for red, 2 for yellow, so 3 would mean that both markers were drawn at
        // once.
        int found = 0;
        for (const DrawVertex& v : ball->recorded().vertices) {
            if (v.color == red_colour) found |= 1;
            if (v.color == yellow_colour) found |= 2;
        }
        return found;
    };
    // The marker shows while the whole part of timer / 7.5 is odd: 119 and 113 give 15 and show,
    // 112 gives 14 and hides, 8 gives 1 and shows, 7 gives 0 and hides.
    struct Case {
        int red, yellow, drawn;
    } cases[] = {
        {0, 0, 0},   {120, 0, 0},  // 120 / 7.5 = 16: even, hidden
        {119, 0, 1}, {113, 0, 1},  {112, 0, 0}, {8, 0, 1}, {7, 0, 0},
        {0, 119, 2}, {0, 112, 0},  {119, 119, 1},  // the red one shows while both run
    };
    for (const Case& c : cases) EXPECT_EQ(marker_drawn(c.red, c.yellow), c.drawn) << c.red << "/" << c.yellow;
}

TEST_F(TeamBallTest, UnknownTeamPlaysInPlainColoursWithALogLine) {
    // The capture must exist before init_ball, which writes the line.
    LogCapture log;
    ball->init_ball("NO SUCH TEAM", CENTRE);
    EXPECT_TRUE(log.has("[Match] unknown team \"NO SUCH TEAM\": the ball plays in plain colours"));
    EXPECT_EQ(ball->team_colors.size(), 2u);
    // An unknown team still gets a playable ball: two colours and the normal launch speed.
    EXPECT_NEAR(length(ball->velocity), TeamBall::SPEED, 1e-4f);
}

}  // namespace
}  // namespace zf::test
