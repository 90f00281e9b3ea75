// The match's course: intro, halves with their added time, half time and full time, the
// clock on screen, the pause, the shake and the stadium sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "match/match_rules.h"
#include "match_world.h"

namespace zf::test {
namespace {

class MatchFlowTest : public ::testing::Test {
protected:
    MatchWorld world;

    // Runs to full time and returns every clock text in the order it first showed.
    std::vector<std::string> clock_texts_until_full_time(MatchScreen* match) {
        std::vector<std::string> seen;
        // The loop ends only at full time, so the match must be unpaused and able to get there.
        // Called at full time already, it returns an empty list.
        while (match->state != MatchState::FULLTIME) {
            world.tick();
            const std::string& text = match->time_lbl->text();
            // Only neighbouring repeats are dropped. A text that came back later would be listed
            // twice and show up as a wrong order.
            if (seen.empty() || seen.back() != text) seen.push_back(text);
        }
        return seen;
    }
};

TEST_F(MatchFlowTest, IntroFadesFor60TicksThenAHalfSecondDelay) {
    MatchScreen* match = world.open_match();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->state, MatchState::INTRO);
    world.tick(30);
    EXPECT_FLOAT_EQ(match->intro_overlay->opacity(), 0.5f);
    world.tick(30);
    // The overlay is fully clear after 60 ticks, yet the state changes one tick later, which is
    // why the intro counts as 61 in TICKS_BEFORE_PLAY.
    EXPECT_EQ(match->state, MatchState::INTRO);
    EXPECT_FLOAT_EQ(match->intro_overlay->opacity(), 0.0f);
    EXPECT_TRUE(match->intro_overlay->visible());
    world.tick();  // the 61st
    EXPECT_EQ(match->state, MatchState::FIRST_HALF);
    EXPECT_FALSE(match->intro_overlay->visible());
    // These 30 ticks are the start delay: the state already says first half, but the frame counter
    // does not move and the labels stay empty.
    world.tick(30);
    EXPECT_EQ(match->frame_counter, 0);
    EXPECT_EQ(match->s1_lbl->text(), "") << "texts appear with the first running tick";
    EXPECT_EQ(match->time_lbl->text(), "");
    world.tick();
    EXPECT_EQ(match->frame_counter, 1);
    EXPECT_EQ(match->s1_lbl->text(), "0");
    EXPECT_EQ(match->s2_lbl->text(), "0");
    EXPECT_EQ(match->time_lbl->text(), "0'");
}

TEST_F(MatchFlowTest, HalvesRunTheirMinutesPlusAddedTimeWithTheClockToMatch) {
    struct Case {
        int duration, a1, a2;
    } cases[] = {{1, 2, 3}, {0, 0, 0}, {2, 1, 7}};
    for (const Case& c : cases) {
        // The length goes into the shared state before the screen opens, while the added times are
        // overwritten on the opened screen, before its first tick.
        world.g->match_duration = c.duration;
        MatchScreen* match = world.open_match();
        match->added_time_1 = c.a1;
        match->added_time_2 = c.a2;
        const int per_minute = static_cast<int>(frames_per_sim_minute(c.duration));
        // With length 1 and two added minutes this is 47 * 24 = 1128 running ticks. Length 0 gives
        // 45 * 16 = 720, and length 2 with one added minute 46 * 32 = 1472.
        const int first_half = (45 + c.a1) * per_minute;

        world.tick(TICKS_BEFORE_PLAY + first_half - 1);
        EXPECT_EQ(match->state, MatchState::FIRST_HALF);
        world.tick();
        EXPECT_EQ(match->state, MatchState::HALFTIME) << "the half ends on its last running tick";
        EXPECT_EQ(match->frame_counter, first_half);
        EXPECT_EQ(match->time_lbl->text(), "IY");
        // Half time lasts 46 ticks: 45 that leave everything as it is and one more that starts the
        // second half.
        world.tick(45);
        EXPECT_EQ(match->state, MatchState::HALFTIME);
        EXPECT_EQ(match->time_lbl->text(), "IY") << "the half-time word stays through half time";
        world.tick();
        EXPECT_EQ(match->state, MatchState::SECOND_HALF);
        EXPECT_EQ(match->frame_counter, 0) << "no start delay in the second half";

        std::vector<std::string> expected;
        // The second half starts again at 45 and never shows a plain 90'. With three added minutes
        // the list has 45 + 3 + 1 = 49 texts.
        for (int m = 45; m < 90; ++m) expected.push_back(std::to_string(m) + "'");
        for (int m = 1; m <= c.a2; ++m) expected.push_back("90+" + std::to_string(m) + "'");
        expected.push_back("MS");
        // The helper ticks before it reads, so the half-time word still on the label is not
        // collected and the list opens with 45'.
        EXPECT_EQ(clock_texts_until_full_time(match), expected);
        EXPECT_EQ(match->frame_counter, (45 + c.a2) * per_minute);
        world.tick(200);
        EXPECT_EQ(match->time_lbl->text(), "MS") << "the full-time word stays";
        EXPECT_EQ(match->state, MatchState::FULLTIME) << "full time never ends by itself";
    }
}

TEST_F(MatchFlowTest, FirstHalfClockGoesFrom44StraightToHalfTimeWithoutAddedTime) {
    for (int added : {0, 2}) {
        MatchScreen* match = world.open_match();
        match->added_time_1 = added;
        world.tick(TICKS_BEFORE_PLAY);
        std::vector<std::string> seen;
        while (match->state == MatchState::FIRST_HALF) {
            // Ticking before reading lets the tick that ends the half add its own text, so IY is
            // the last entry although the loop stops there.
            world.tick();
            if (seen.empty() || seen.back() != match->time_lbl->text()) seen.push_back(match->time_lbl->text());
        }
        std::vector<std::string> expected;
        for (int m = 0; m < 45; ++m) expected.push_back(std::to_string(m) + "'");
        // Added minutes count from 1, so the clock jumps from 44' to 45+1', or straight to IY when
        // there are none. A plain 45' must not appear in this half.
        for (int m = 1; m <= added; ++m) expected.push_back("45+" + std::to_string(m) + "'");
        expected.push_back("IY");
        EXPECT_EQ(seen, expected) << added;
    }
}

TEST_F(MatchFlowTest, HalfTimeClearsTheCardsAndKeepsTheBallsStill) {
    MatchScreen* match = world.open_match();
    match->added_time_1 = 0;
    // Stops one running tick short of the end: 45 minutes of 24 ticks are 1080, and the card has
    // to exist before the last of them runs.
    world.tick(TICKS_BEFORE_PLAY + 45 * 24 - 1);
    match->goal_cooldown_timer = 0;
    match->spawn_card(CardType::Yellow);
    ASSERT_FALSE(match->active_cards.empty());
    world.tick();
    ASSERT_EQ(match->state, MatchState::HALFTIME);
    EXPECT_TRUE(match->active_cards.empty());
    // Noted after the tick that ended the half, since the balls may still have moved in that one.
    const Vec2 home = match->ball1->position();
    const auto sparks = match->particles.size();
    world.tick(45);
    EXPECT_EQ(match->ball1->position(), home);
    EXPECT_EQ(match->particles.size(), sparks) << "sparks stand still outside running ticks";
    // The 46th tick of half time starts the second half and places the balls anew, within 80 of
    // CENTER. The extra 0.01 in the bound leaves room for rounding.
    world.tick();
    EXPECT_NE(match->ball1->position(), home) << "fresh spawn points for the second half";
    EXPECT_LT(std::hypot(match->ball1->position().x - match->CENTER.x, match->ball1->position().y - match->CENTER.y),
              80.01f);
}

TEST_F(MatchFlowTest, CardsPresentAtFullTimeStayFrozen) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY + 10);
    match->goal_cooldown_timer = 0;
    match->spawn_card(CardType::Red);
    // A copy, so the ticks below cannot change the values compared against.
    const PitchCard card = match->active_cards.back();
    // Full time is set by hand instead of being played out. Unlike half time, it must leave the
    // cards on the pitch, with neither their place nor their remaining life changing.
    match->state = MatchState::FULLTIME;
    match->end_match_timer = 0;
    world.tick(30);
    ASSERT_FALSE(match->active_cards.empty());
    EXPECT_EQ(match->active_cards.back().pos, card.pos);
    EXPECT_EQ(match->active_cards.back().life, card.life);
}

TEST_F(MatchFlowTest, PauseFreezesTheMatchUntilResumedByButtonOrBackRequest) {
    MatchScreen* match = world.open_match();
    world.tick(TICKS_BEFORE_PLAY + 5);
    const TextureId pause_icon = match->pause_btn->icon();
    match->_toggle_pause();
    EXPECT_TRUE(match->is_paused);
    EXPECT_EQ(world.engine->time_scale(), 0.0);
    EXPECT_NE(match->pause_btn->icon(), pause_icon) << "the resume icon shows";
    const int counter = match->frame_counter;
    world.tick(20);
    // The engine's time scale of 0 already holds back its own ticks. This direct call goes round
    // it, so only the screen's own check of the pause can keep the counter still.
    match->tick(1.0 / 60);  // even a tick the engine hands over does nothing
    EXPECT_EQ(match->frame_counter, counter);

    // The request is handled during the next frame even though time stands still. Otherwise a
    // paused match could not be resumed this way.
    world.engine->push_event(InputEvent::back());
    world.tick();
    EXPECT_FALSE(match->is_paused);
    EXPECT_EQ(world.engine->time_scale(), 1.0);
    EXPECT_EQ(match->pause_btn->icon(), pause_icon);
    world.tick(3);
    EXPECT_GT(match->frame_counter, counter);

    world.engine->push_event(InputEvent::back());
    world.tick();
    EXPECT_TRUE(match->is_paused) << "the back request pauses as well";
}

TEST_F(MatchFlowTest, BackRequestTogglesThePauseEvenUnderTheIntroOverlay) {
    MatchScreen* match = world.open_match();
    world.tick(10);
    world.engine->push_event(InputEvent::back());
    world.tick();
    EXPECT_TRUE(match->is_paused);
    EXPECT_EQ(match->state, MatchState::INTRO);
}

TEST_F(MatchFlowTest, StadiumSoundStartsWithPlayAndPausesWithTheMatch) {
    MatchScreen* match = world.open_match();
    ASSERT_NE(match->stadium_player->stream(), nullptr);
    EXPECT_TRUE(match->stadium_player->loop());
    world.tick(TICKS_BEFORE_PLAY);
    // All 91 ticks of intro and delay pass in silence. The sound starts with the first running
    // tick, the 92nd.
    EXPECT_FALSE(match->stadium_player->is_playing());
    world.tick();
    EXPECT_TRUE(match->stadium_player->is_playing());
    match->_toggle_pause();
    EXPECT_TRUE(match->stadium_player->is_paused());
    match->_toggle_pause();
    EXPECT_FALSE(match->stadium_player->is_paused());
    EXPECT_TRUE(match->stadium_player->is_playing());
}

TEST_F(MatchFlowTest, StadiumVolumeFollowsTheSettingsAndFallsSilentAtTheFloor) {
    struct Case {
        double master, stadium;
        bool missing;
        float db;
    } cases[] = {
        {1.0, 0.55, false, 20 * std::log10(0.55f * 1.07f)},
        {1.0, 0.0, true, 20 * std::log10(0.2f * 1.07f)},
        {0.5, 0.009, false, -80},
    };
    for (const Case& c : cases) {
        world.g->master_vol = c.master;
        world.g->vol_settings.set("stadium", c.stadium);
        // Erasing the entry makes the 0.0 just written irrelevant. A missing setting reads as 0.2,
        // about -13.4 dB, and not as silence.
        if (c.missing) world.g->vol_settings.erase("stadium");
        MatchScreen* match = world.open_match();
        // No tick has run, so the volume has to be worked out while the screen opens.
        EXPECT_NEAR(match->stadium_player->volume_db(), c.db, 1e-3f) << c.stadium;
    }
}

TEST_F(MatchFlowTest, ShakeMovesTheCameraAfterAGoalOnlyWhenEnabled) {
    for (bool enabled : {true, false}) {
        world.g->shake_enabled = enabled;
        MatchScreen* match = world.open_match();
        world.tick(TICKS_BEFORE_PLAY + 2);
        match->trigger_goal(*match->ball1, 1);
        // The timer counts ticks and is set by the goal itself, so it can be read before the next
        // tick.
        EXPECT_EQ(match->screen_shake_timer, enabled ? 22 : 0);
        bool moved = false;
        for (int i = 0; i < 22; ++i) {
            world.tick();
            const Vec2 offset = match->game_camera->offset();
            // One moved tick out of the 22 is enough, while the limit of 12 on either axis holds
            // for each of them.
            moved = moved || offset != Vec2{0, 0};
            EXPECT_LE(std::abs(offset.x), 12.0f);
            EXPECT_LE(std::abs(offset.y), 12.0f);
        }
        EXPECT_EQ(moved, enabled);
        // One tick after the shake has run out the camera must be exactly back at zero, or the
        // arena would stay shifted.
        world.tick();
        EXPECT_EQ(match->game_camera->offset(), (Vec2{0, 0}));
    }
}

TEST_F(MatchFlowTest, WithoutItsLabelsTheTickDoesNothing) {
    MatchScreen* match = world.open_match();
    world.tick(5);
    match->event_lbl->queue_free();
    world.tick(100);
    EXPECT_EQ(match->state, MatchState::INTRO);
    // The intro starts at 60 and five ticks ran before the label was freed, so none of the hundred
    // that followed may count down.
    EXPECT_EQ(match->intro_timer, 55);
}

TEST_F(MatchFlowTest, UnknownThemeAndLanguageFallBackWithALine) {
    // The capture starts before the screen opens, so lines written while opening are caught.
    LogCapture log;
    world.g->current_theme = "NO SUCH THEME";
    world.g->current_lang = "xx";
    MatchScreen* match = world.open_match();
    ASSERT_NE(match->active_theme, nullptr);
    EXPECT_EQ(match->active_theme->name, "Turkuaz");
    EXPECT_TRUE(log.has("[Match] unknown language \"xx\": match texts shown in TR"));
    match->trigger_goal(*match->ball1, 1);
    EXPECT_EQ(match->event_lbl->text(), "GOL!");
}

TEST_F(MatchFlowTest, SameSeedPlaysTheSameMatch) {
    std::vector<std::vector<GoalEvent>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeding comes before opening, so draws made while the screen is set up repeat too. The
        // screen of the first run no longer ticks by then and cannot use up numbers of the second.
        rand_seed(1234);
        MatchScreen* match = world.open_match();
        world.tick_until([&] { return match->state == MatchState::FULLTIME; });
        // The list is copied out, because the next open_match replaces the screen that owns it.
        runs.push_back(match->goal_events);
    }
    // Two runs without goals would also be equal, so at least one goal is needed for the
    // comparison to mean anything.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace zf::test
