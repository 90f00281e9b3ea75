// Ball contact, goals, cards and sparks on a running match.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "match/match_rules.h"
#include "match_world.h"

namespace zf::test {
namespace {

// Puts the two balls, cards and sparks at chosen places on a running match and checks what a tick,
// or one rule called directly, makes of them. start_running opens the match and put places a ball
// relative to the pitch centre, so a test needs start_running first. Angles are in radians with y
// pointing down the screen, so half of pi is straight down, where the gap starts. Distances are in
// pixels and velocities in pixels per tick; 24 running ticks make one simulated minute.
Vec2 polar(double angle, double distance) {
    return {static_cast<float>(std::cos(angle) * distance), static_cast<float>(std::sin(angle) * distance)};
}

// The scorers used when a team has no usable names. The scorer test wants every one of them to
// turn up, so the set must match the game's exactly.
const std::set<std::string> SHIRT_NUMBERS = {"#7", "#8", "#9", "#10", "#11", "#14", "#17", "#19", "#21", "#23"};

// There is no SetUp: match stays null until a test opens one, since some need the time before
// kick-off.
class GoalsCardsTest : public ::testing::Test {
protected:
    MatchWorld world;
    MatchScreen* match = nullptr;

    // A match whose next tick is its first running tick, with no goal cooldown.
    void start_running() {
        // Opens a new match on each call, so a test can start over with clean scores, flags and
        // cards.
        match = world.open_match();
        world.tick(TICKS_BEFORE_PLAY);
        // While the cooldown runs, no sparks or cards appear, so it is cleared for the tests that
        // count them.
        match->goal_cooldown_timer = 0;
    }
    void put(TeamBall* ball, Vec2 offset, Vec2 velocity) {
        ball->set_position(match->CENTER + offset);
        ball->velocity = velocity;
    }
    // The home ball right at the rim in the middle of the gap (straight down), the away ball
    // idling at the centre.
    void home_ball_in_goal() {
        // The ball's radius is 56.5, half the 113 at which two balls touch. At 279 - 56.5 = 222.5
        // from the centre its edge meets the ring.
        put(match->ball1, {0, 222.5f}, {0, 6});
        put(match->ball2, {0, 0}, {0, -6});
    }
};

// --- Ball against ball -----------------------------------------------------------------------

TEST_F(GoalsCardsTest, CoincidentBallsArePushedApartAlongX) {
    start_running();
    // With both centres on one point there is no direction to push along, so the x axis takes its
    // place, the first ball going left.
    put(match->ball1, {0, 0}, {1, 0});
    put(match->ball2, {0, 0}, {-1, 0});
    match->particles.clear();
    EXPECT_TRUE(match->resolve_collisions(*match->ball1, *match->ball2));
    // Together the balls move 112.9 apart, slightly less than the 113 that balls with a real
    // distance between them end up at.
    EXPECT_NEAR(match->ball1->position().x - match->CENTER.x, -56.45f, 1e-3f);
    EXPECT_NEAR(match->ball2->position().x - match->CENTER.x, 56.45f, 1e-3f);
    EXPECT_NEAR(match->ball1->velocity.x, -1.01f, 1e-4f) << "restitution 1.01";
    EXPECT_NEAR(match->ball2->velocity.x, 1.01f, 1e-4f);
    // The list was emptied before the contact, so these ten sparks are its own.
    EXPECT_EQ(match->particles.size(), 10u);
}

TEST_F(GoalsCardsTest, ApproachingBallsLeaveSlightlyFaster) {
    start_running();
    // The centres are 100 apart, 13 less than contact, so the balls are separated by that much as
    // well as turned round.
    put(match->ball1, {-50, 0}, {3, 0});
    put(match->ball2, {50, 0}, {-3, 0});
    ASSERT_TRUE(match->resolve_collisions(*match->ball1, *match->ball2));
    EXPECT_NEAR(length(match->ball2->position() - match->ball1->position()), 113, 1e-3f);
    // Head-on at equal speed, each ball goes back the way it came at 3 * 1.01 = 3.03.
    EXPECT_NEAR(match->ball1->velocity.x, -3 * 1.01f, 1e-4f);
    EXPECT_NEAR(match->ball2->velocity.x, 3 * 1.01f, 1e-4f);
}

TEST_F(GoalsCardsTest, PartingBallsAreSeparatedButKeepTheirVelocitiesAndMakeNoClick) {
    start_running();
    put(match->ball1, {-50, 0}, {-3, 0});
    put(match->ball2, {50, 0}, {3, 0});
    match->particles.clear();
    // The result reports an impact, not an overlap: these balls overlap by 13 and are separated,
    // yet nothing struck.
    EXPECT_FALSE(match->resolve_collisions(*match->ball1, *match->ball2));
    EXPECT_NEAR(length(match->ball2->position() - match->ball1->position()), 113, 1e-3f);
    EXPECT_EQ(match->ball1->velocity, (Vec2{-3, 0}));
    EXPECT_TRUE(match->particles.empty());
}

// --- Goals -----------------------------------------------------------------------------------

TEST_F(GoalsCardsTest, GoalPostsStandAtTheMouthEitherSideOfTheGap) {
    // The arguments are the centre, the ring radius, the gap's direction and its full width as an
    // angle. Each post lies 279 * 0.505 / 2 = 70.4475 to the side and 249 out, 30 inside the ring.
    const GoalPosts down = calculate_goal_posts(360, 614.5f, 279, std::numbers::pi / 2, 0.505);
    EXPECT_NEAR(down.p1.x, 360 + 70.4475f, 1e-3f) << "p1 to the right on the screen";
    EXPECT_NEAR(down.p2.x, 360 - 70.4475f, 1e-3f);
    EXPECT_NEAR(down.p1.y, 614.5f + 249, 1e-3f);
    EXPECT_NEAR(down.p2.y, 614.5f + 249, 1e-3f);
    const GoalPosts right = calculate_goal_posts(0, 0, 279, 0, 0.505);
    EXPECT_NEAR(right.p1.x, 249, 1e-3f);
    // Turned to the right, p1 is the upper post: it stays on the side of the smaller angle, as it
    // did when the gap pointed down.
    EXPECT_NEAR(right.p1.y, -70.4475f, 1e-3f);
}

TEST_F(GoalsCardsTest, BallInTheMiddleOfTheGapScoresAndEverythingAGoalSetsOff) {
    start_running();
    home_ball_in_goal();
    // Emptied so that the count below covers the goal's own tick alone.
    match->particles.clear();
    world.tick();
    ASSERT_EQ(match->score1, 1);
    EXPECT_EQ(match->score2, 0);
    ASSERT_EQ(match->goal_events.size(), 1u);
    const GoalEvent& goal = match->goal_events.front();
    EXPECT_EQ(goal.team_id, 1);
    EXPECT_EQ(goal.team_name, "GALATA FK");
    // The minute shown is the whole minutes played plus one: after one tick, 1/24 of a minute, it
    // is 0 + 1 = 1. The clock label shows the whole minutes alone and still reads 0.
    EXPECT_EQ(goal.minute, "1") << "a goal in the first minute reads 1";
    EXPECT_DOUBLE_EQ(goal.sim_minute, 1 / 24.0);
    EXPECT_EQ(goal.score1, 1);
    EXPECT_EQ(goal.score2, 0);
    EXPECT_TRUE(SHIRT_NUMBERS.count(goal.scorer)) << goal.scorer;
    EXPECT_EQ(match->goal_banner_lbl->text(), goal.scorer + " (1')");
    EXPECT_EQ(match->event_lbl->text(), "GOL!");
    EXPECT_TRUE(match->goal_rotating);
    EXPECT_FALSE(match->team1_trailed);
    EXPECT_TRUE(match->team2_trailed) << "the away side is behind now";
    EXPECT_LE(match->particles.size(), 12u) << "the re-spawn bursts make no sparks during the cooldown";
    for (TeamBall* ball : {match->ball1, match->ball2}) {
        const float from_centre = length(ball->position() - match->CENTER);
        // Both balls are put back at random, 20 to 80 from the centre; the small margin allows for
        // float rounding.
        EXPECT_GE(from_centre, 20 - 1e-3f);
        EXPECT_LE(from_centre, 80 + 1e-3f);
    }
    EXPECT_EQ(match->time_lbl->text(), "0'");
    // The score label and the travelling gap are checked one tick after the goal, the gap having
    // moved by a single step of 0.02.
    world.tick();
    EXPECT_EQ(match->s1_lbl->text(), "1");
    EXPECT_NEAR(match->goal_angle, std::numbers::pi / 2 + 0.02, 1e-9) << "the gap starts to travel";
}

TEST_F(GoalsCardsTest, OnlyTheHomeBallScoresWhenBothWouldInOneTick) {
    start_running();
    // The goal tests in the order the tick runs them, both balls in the gap.
    put(match->ball1, polar(std::numbers::pi / 2 - 0.1, 222.5), {0, 6});
    // Both directions are 0.1 off the middle, well within the half width of about 0.25. The balls
    // are then some 44 apart and overlap, so the rule is called directly and ball contact plays no
    // part.
    put(match->ball2, polar(std::numbers::pi / 2 + 0.1, 222.5), {0, 6});
    // The order matters: whichever call comes first scores and moves both balls away from the gap.
    match->check_goal(*match->ball1, 1);
    match->check_goal(*match->ball2, 2);
    EXPECT_EQ(match->score1, 1);
    EXPECT_EQ(match->score2, 0) << "the home goal re-spawned the away ball first";
    ASSERT_EQ(match->goal_events.size(), 1u);
}

TEST_F(GoalsCardsTest, PostTurnsAwayABallHeadingForTheEndOfTheGap) {
    start_running();
    const double direction = std::numbers::pi / 2 - 0.24;  // inside the gap, near p1
    put(match->ball1, polar(direction, 180), polar(direction, 7));
    put(match->ball2, {0, 0}, {0, -6});
    for (int i = 0; i < 6; ++i) world.tick();
    EXPECT_EQ(match->score1, 0);
    const Vec2 out = match->ball1->position() - match->CENTER;
    // The dot product of the offset from the centre and the velocity is negative when the ball
    // moves inwards.
    EXPECT_LT(out.x * match->ball1->velocity.x + out.y * match->ball1->velocity.y, 0) << "heading back in";
}

TEST_F(GoalsCardsTest, TrailingFlagsMarkWhoeverFellBehindAndStaySet) {
    start_running();
    // trigger_goal skips the position test and the cooldown, so goals can follow each other
    // without a tick between them.
    match->trigger_goal(*match->ball2, 2);
    EXPECT_TRUE(match->team1_trailed);
    EXPECT_FALSE(match->team2_trailed);
    match->trigger_goal(*match->ball1, 1);
    EXPECT_FALSE(match->team2_trailed) << "level: nobody is behind";
    match->trigger_goal(*match->ball1, 1);
    EXPECT_TRUE(match->team1_trailed);
    // The home side leads 2-1 by now, yet its flag from 0-1 stays.
    EXPECT_TRUE(match->team2_trailed);
    ASSERT_EQ(match->goal_events.size(), 3u);
    // An event keeps the score as it stood right after its goal.
    EXPECT_EQ(match->goal_events[2].score1, 2);
    EXPECT_EQ(match->goal_events[2].score2, 1);
    EXPECT_EQ(match->goal_events[0].team_name, "FENER FK");
}

TEST_F(GoalsCardsTest, OnlyASideThatWasBehindHasTrailedNotOneThatWasLevel) {
    struct Case {
        const char* what;
        // A comeback needs a win for a side that was behind. At 0-1, 1-1 the home side trailed but
        // just drew; at 0-1, 1-1, 1-2 the winner was not behind at any point.
        std::vector<int> scorers;  // the team of each goal, in order
        bool home_trailed, away_trailed, comeback;
    } cases[] = {
        {"home led, was caught and won: 1-0, 1-1, 2-1", {1, 2, 1}, false, true, false},
        {"away led, was caught and won: 0-1, 1-1, 1-2", {2, 1, 2}, true, false, false},
        {"away scores, home equalises: 0-1, 1-1", {2, 1}, true, false, false},
        {"home scores, away equalises: 1-0, 1-1", {1, 2}, false, true, false},
        {"home behind, comes back: 0-1, 1-1, 2-1", {2, 1, 1}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags stay set for a whole match, so every case needs a new one.
        start_running();
        for (int team : c.scorers) match->trigger_goal(team == 1 ? *match->ball1 : *match->ball2, team);
        EXPECT_EQ(match->team1_trailed, c.home_trailed);
        EXPECT_EQ(match->team2_trailed, c.away_trailed);
        EXPECT_EQ(is_comeback(match->score1, match->score2, match->team1_trailed, match->team2_trailed), c.comeback);
    }
}

TEST_F(GoalsCardsTest, ScorerComesFromTheSquadNamesOrAShirtNumber) {
    struct Case {
        Value squad;
        std::set<std::string> allowed;
    } cases[] = {
        {ValueMap{{"10", " Ali "}, {"7", ""}, {"9", "Veli"}}, {"Ali", "Veli"}},
        {ValueMap{{"10", "  "}}, SHIRT_NUMBERS},
        {ValueList{"Ali", "Veli"}, SHIRT_NUMBERS},  // not a map
        {Value(), SHIRT_NUMBERS},
    };
    start_running();
    for (const Case& c : cases) {
        // The names are stored under the team's name and read at the time of the goal, so they can
        // change without opening a new match.
        world.g->custom_player_names.set("GALATA FK", c.squad);
        std::set<std::string> seen;
        // Enough goals for each name to come up: if the draw among ten numbers is even, a given
        // one is missed about once in 37,000 such runs.
        for (int i = 0; i < 100; ++i) {
            match->trigger_goal(*match->ball1, 1);
            EXPECT_TRUE(c.allowed.count(match->goal_events.back().scorer)) << match->goal_events.back().scorer;
            seen.insert(match->goal_events.back().scorer);
        }
        EXPECT_EQ(seen, c.allowed) << "every named player, or every shirt number, scores now and then";
    }
}

TEST_F(GoalsCardsTest, GoalTimesInAddedTimeAndInTheTickThatEndsTheHalf) {
    start_running();
    // Two added minutes make the half 47 * 24 = 1128 running ticks long.
    match->added_time_1 = 2;
    // 1090 ticks are 45.4 minutes, which reads 45+1 in the first half.
    world.tick(45 * 24 + 10);  // into the first minute of added time
    match->trigger_goal(*match->ball1, 1);
    EXPECT_EQ(match->goal_events.back().minute, "45+1");
    EXPECT_EQ(match->goal_banner_lbl->text(), match->goal_events.back().scorer + " (45+1')");
    // 37 more ticks bring the total to 1127, one short of the end of the half.
    world.tick(47 * 24 - 45 * 24 - 10 - 1);
    ASSERT_EQ(match->state, MatchState::FIRST_HALF);
    match->goal_angle = std::numbers::pi / 2;  // the gap travels since the first goal
    home_ball_in_goal();
    // The goal 37 ticks ago started a cooldown that has not run out yet.
    match->goal_cooldown_timer = 0;
    world.tick();  // the half's last running tick: its goal test still runs
    ASSERT_EQ(match->state, MatchState::HALFTIME);
    // The state has already changed to half-time when the goal is tested, so the minute is not
    // written as added time: 47 whole minutes plus one give 48.
    EXPECT_EQ(match->goal_events.back().minute, "48");
}

TEST_F(GoalsCardsTest, GoalCooldownStopsSparksAndCardsForOneSecond) {
    start_running();
    match->trigger_goal(*match->ball1, 1);
    match->particles.clear();
    match->create_particle(match->CENTER, {0, 0}, Color{1, 1, 1, 1});
    match->spawn_card(CardType::Red);
    // Both calls are silently refused during the cooldown; nothing is queued for later.
    EXPECT_TRUE(match->particles.empty());
    EXPECT_TRUE(match->active_cards.empty());
    world.tick(61);
    match->create_particle(match->CENTER, {0, 0}, Color{1, 1, 1, 1});
    match->spawn_card(CardType::Red);
    // Exactly one of each, so the ticks in between added none of their own.
    EXPECT_EQ(match->particles.size(), 1u);
    EXPECT_EQ(match->active_cards.size(), 1u);
}

// --- Cards -----------------------------------------------------------------------------------

TEST_F(GoalsCardsTest, CardLivesTenSimulatedMinutesAndBlinksInTheLastFive) {
    start_running();
    match->spawn_card(CardType::Yellow);
    ASSERT_EQ(match->active_cards.size(), 1u);
    const PitchCard& card = match->active_cards.front();
    // Life counts down in running ticks: 10 * 24 = 240, with the blinking from 5 * 24 = 120 left.
    EXPECT_EQ(card.life, 240.0);
    EXPECT_EQ(card.blink_start, 120.0);
    EXPECT_LE(length(card.pos - match->CENTER), 219.0f + 1e-3f);
    EXPECT_LE(std::abs(card.vel.x), 0.53f);
}

TEST_F(GoalsCardsTest, CardGoesToTheHomeBallWhenBothTouchIt) {
    start_running();
    put(match->ball1, {-40, 0}, {0, 6});
    put(match->ball2, {40, 0}, {0, 6});
    // The fields are type, position, velocity, remaining life and start of blinking. The balls
    // move 6 down in the tick, so the card lies 6 lower to be level between them, within reach of
    // both even once they are pushed apart.
    match->active_cards.push_back({CardType::Red, match->CENTER + Vec2{0, 6}, {0, 0}, 100, 50});
    world.tick();
    EXPECT_TRUE(match->active_cards.empty());
    EXPECT_EQ(match->red_cards_1, 1);
    EXPECT_EQ(match->red_cards_2, 0);
    EXPECT_EQ(match->ball1->nerf_timer, 120);
    // One card makes the slot 16 wide and a second adds 8, as they overlap; a slot without cards
    // takes no room.
    EXPECT_EQ(match->t1_red_box->custom_minimum_size(), (Vec2{16, 24}));
    EXPECT_EQ(match->t1_red_box->child_count(), 1);
    EXPECT_EQ(match->t2_red_box->custom_minimum_size(), (Vec2{0, 0})) << "the away side took no card";
    EXPECT_EQ(match->t2_red_box->child_count(), 0);
}

TEST_F(GoalsCardsTest, CardThatRunsOutIsGoneBeforeItCanBePickedUp) {
    start_running();
    put(match->ball1, {0, 0}, {0, 6});
    put(match->ball2, {0, -150}, {0, -6});
    // The card has one tick left and lies right on the ball, so it would be picked up if the
    // pickup came before the ageing.
    match->active_cards.push_back({CardType::Yellow, match->ball1->position(), {0, 0}, 1, 0});
    world.tick();
    EXPECT_TRUE(match->active_cards.empty());
    EXPECT_EQ(match->yellow_cards_1, 0);
    EXPECT_EQ(match->ball1->yellow_nerf_timer, 0);
}

TEST_F(GoalsCardsTest, CardTouchNeedsFourAndAHalfPixelsOfOverlap) {
    start_running();
    const TeamBall& ball = *match->ball1;
    const Vec2 at = ball.position();
    struct Case {
        float gap;  // from the ball's centre to the card's near edge
        bool touches;
    } cases[] = {{51.9f, true}, {52.0f, false}, {56.5f, false}, {0, true}};
    for (const Case& c : cases) {
        // The card is 16 wide, so its centre lies 8 beyond its near edge. The ball's 56.5 less the
        // 4.5 of overlap gives 52, and that limit itself does not count: 51.9 touches, 52.0 does
        // not.
        const PitchCard card{CardType::Red, at + Vec2{c.gap + 8, 0}, {0, 0}, 10, 5};
        EXPECT_EQ(match->check_card_collision(card, ball), c.touches) << c.gap;
    }
}

TEST_F(GoalsCardsTest, SecondCardRestartsTheSlowDownAndStacksInTheSlot) {
    start_running();
    put(match->ball2, {0, 0}, {0, 6});
    put(match->ball1, {0, -200}, {0, -6});
    // A slow-down with 30 ticks left, so adding the new one would give about 150 instead of 120.
    match->ball2->yellow_nerf_timer = 30;
    match->active_cards.push_back({CardType::Yellow, match->ball2->position() + Vec2{0, 6}, {0, 0}, 100, 50});
    world.tick();
    EXPECT_EQ(match->ball2->yellow_nerf_timer, 120) << "set to 120, not added to";
    match->active_cards.push_back({CardType::Yellow, match->ball2->position(), {0, 0}, 100, 50});
    world.tick();
    EXPECT_EQ(match->yellow_cards_2, 2);
    // 16 for the first card and 8 for the second.
    EXPECT_EQ(match->t2_yellow_box->custom_minimum_size(), (Vec2{24, 24}));
    EXPECT_EQ(match->t2_yellow_box->child_count(), 2);
    EXPECT_EQ(match->t1_yellow_box->custom_minimum_size(), (Vec2{0, 0}));
}

TEST_F(GoalsCardsTest, CardDriftingPastTheTurnRadiusComesStraightBack) {
    start_running();
    // The balls are 120 apart, beyond the 113 of contact, and far from the card, so neither can
    // disturb it.
    put(match->ball1, {0, -150}, {0, -6});
    put(match->ball2, {0, -30}, {0, -6});
    // One step takes the card from 228.8 to 229.3, just past the radius where it turns.
    match->active_cards.push_back({CardType::Red, match->CENTER + Vec2{228.8f, 0}, {0.5f, 0}, 100, 50});
    world.tick();
    ASSERT_EQ(match->active_cards.size(), 1u);
    EXPECT_FLOAT_EQ(match->active_cards[0].vel.x, -0.5f);
    world.tick();
    // The position was not pulled back to the radius: the card turned where it was and retraced
    // its step of 0.5, without turning again.
    EXPECT_NEAR(match->active_cards[0].pos.x - match->CENTER.x, 228.8f, 1e-3f);
}

TEST_F(GoalsCardsTest, CardRollsStayWithinEachHalfsAllowance) {
    world.engine->draw_pass = nullptr;  // simulation only
    world.g->match_duration = 0;
    int yellow_rolls = 0;
    // The rolls are random, so the limits are checked on every tick of many whole matches.
    for (int m = 0; m < 24; ++m) {
        match = world.open_match();
        int last_count = 0;
        while (match->state != MatchState::FULLTIME) {
            world.tick();
            EXPECT_GE(match->target_yellow_cards, 1);
            EXPECT_LE(match->target_yellow_cards, 3);
            EXPECT_LE(match->yellow_cards_spawned_this_half, match->target_yellow_cards);
            // The counter goes back to zero for the second half, so rises are counted, not the
            // final value.
            if (match->yellow_cards_spawned_this_half > last_count) ++yellow_rolls;
            last_count = match->yellow_cards_spawned_this_half;
        }
        EXPECT_LE(match->red_cards_1 + match->red_cards_2, 2) << "one red card a half at most";
        // At most three yellow cards a half make six a match. These counters hold cards picked up,
        // which cannot exceed those that appeared.
        EXPECT_LE(match->yellow_cards_1 + match->yellow_cards_2, 6);
    }
    // Without this the limits above would also hold if no card appeared in any match.
    EXPECT_GT(yellow_rolls, 5) << "the rolls do succeed now and then";
}

TEST_F(GoalsCardsTest, SecondHalfStartsWithAFreshCardAllowance) {
    match = world.open_match();
    match->added_time_1 = 0;
    // Stops one tick before the half ends, so the used-up allowance set below is still in place
    // when the change comes.
    world.tick(TICKS_BEFORE_PLAY + 45 * 24 - 1);
    // The first half used up its red card and its yellow ones.
    match->red_card_spawned_this_half = true;
    match->yellow_cards_spawned_this_half = match->target_yellow_cards;
    world.tick();
    ASSERT_EQ(match->state, MatchState::HALFTIME);
    // Runs through the break, after which the second half has begun.
    world.tick(46);
    ASSERT_EQ(match->state, MatchState::SECOND_HALF);
    EXPECT_FALSE(match->red_card_spawned_this_half) << "the second half may have its own red card";
    EXPECT_EQ(match->yellow_cards_spawned_this_half, 0);
}

// --- Sparks ----------------------------------------------------------------------------------

TEST_F(GoalsCardsTest, SparksFlyAtConstantSpeedAndDieAfter48RunningTicks) {
    start_running();
    // Apart and heading outwards, so the balls do not strike each other at the start.
    put(match->ball1, {-100, 0}, {-6, 0});
    put(match->ball2, {100, 0}, {6, 0});
    // A colour of its own tells this spark from those that the balls make meanwhile.
    const Color marked{0.125f, 0.5f, 0.75f, 1};
    const auto marked_sparks = [&] {
        std::vector<Particle> found;
        for (const Particle& p : match->particles)
            if (p.color == marked) found.push_back(p);
        return found;
    };
    match->create_particle(match->CENTER, {2, 0}, marked);
    // Taken as a copy, since the list behind it is temporary and the live spark keeps moving. at()
    // throws if no spark was made.
    const Particle spark = marked_sparks().at(0);
    EXPECT_GE(spark.radius, 1.0f);
    EXPECT_LE(spark.radius, 3.0f);
    // The spark's speed is the one passed in plus a random push; taking the first away leaves the
    // push, from 1.33 to 4 long.
    const float push = length(spark.vel - Vec2{2, 0});
    EXPECT_GE(push, 1.33f - 1e-4f);
    EXPECT_LE(push, 4.0f + 1e-4f);
    world.tick(47);
    ASSERT_EQ(marked_sparks().size(), 1u);
    const Particle later = marked_sparks()[0];
    // After 47 ticks the spark must be exactly 47 steps of its first velocity further on.
    EXPECT_NEAR(later.pos.x, spark.pos.x + spark.vel.x * 47, 1e-2f) << "no drag";
    EXPECT_NEAR(later.pos.y, spark.pos.y + spark.vel.y * 47, 1e-2f) << "no gravity";
    // One tick of life is left after 47, so the 48th removes the spark.
    EXPECT_EQ(later.life, 1.0);
    world.tick();
    EXPECT_TRUE(marked_sparks().empty());
}

}  // namespace
}  // namespace zf::test
