// Match screen: the fixed tick and its steps, the state machine of intro, halves, half time
// and full time, and the pause.
//
// A tick, in order: nothing while paused or without the HUD; the pop-up fade, the goal
// cooldown and the banner fade (timed in seconds); the state step, which decides whether
// this is a running tick; on a running tick the play (scores, clock, gap, posts, balls,
// bounces, goals, cards, sparks); the redraw; the shake.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_player.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/platform/random.h"
#include "engine/ui/ui.h"
#include "match/match_rules.h"
#include "match/match_screen.h"
#include "state/global.h"

namespace zf {

namespace {

// Advances the match by one step per call of tick(). The timers ahead of the state step count down
// in seconds by dt, while the counters inside the states count ticks. step_state() moves the state
// machine and answers whether the balls may play; both halves share step_half(), which derives the
// clock from frame_counter and lets end_half_if_due() choose the next state. Because that choice
// falls before the play, the tick that ends a half is still played out, with state already
// changed.
constexpr double POPUP_FADE_SECONDS = 0.4;
constexpr double BANNER_FADE_IN_SECONDS = 0.5;
constexpr double BANNER_FADE_OUT_SECONDS = 1.0;
constexpr int HALFTIME_TICKS = 45;       // half time ends on the tick after this many
constexpr int FULLTIME_RESTART_TICKS = 120;
constexpr double HALF_MINUTES = 45.0;
constexpr double SHAKE_STRENGTH = 12.0;

}  // namespace

void MatchScreen::tick(double dt) {
    if (is_paused) return;
    // The steps below dereference event_lbl and s1_lbl without a test of their own, so this check
    // has to stay ahead of them. A missing label also holds the state machine and its counters
    // still.
    if (hud_missing()) return;
    fade_popup(dt);
    run_goal_cooldown(dt);
    fade_banner(dt);
    if (step_state()) play_running_tick();
    redraw_scene();
    shake_camera();
}

// --- Steps before the state step -----------------------------------------------------------

// A label that was freed leaves the tree at once, before it is destroyed.
bool MatchScreen::hud_missing() const {
    return !event_lbl || !s1_lbl || !event_lbl->is_inside_tree() || !s1_lbl->is_inside_tree();
}

void MatchScreen::fade_popup(double dt) {
    if (event_timer > 0) {
        event_timer -= dt;
        // Full opacity until 0.4 s remain, then a linear fade: 0.1 s left gives 0.1 / 0.4 = 0.25.
        // The last subtraction can take the timer below zero, hence the clamp.
        const double opacity = event_timer < POPUP_FADE_SECONDS ? event_timer / POPUP_FADE_SECONDS : 1.0;
        event_lbl->set_opacity(static_cast<float>(std::max(0.0, opacity)));
    } else {
        event_lbl->set_opacity(0);
    }
}

void MatchScreen::run_goal_cooldown(double dt) {
    // The timer may come to rest slightly below zero, so compare it with > 0, not == 0.
    if (goal_cooldown_timer > 0) goal_cooldown_timer -= dt;
}

void MatchScreen::fade_banner(double dt) {
    if (!goal_banner_panel) return;
    if (goal_banner_timer <= 0) {
        goal_banner_panel->set_opacity(0);
        return;
    }
    goal_banner_timer -= dt;
    double opacity = 1.0;
    // For a timer started at BANNER_SECONDS, 0.1 s into the banner gives 0.1 / 0.5 = 0.2. Near the
    // end the second branch takes over: 0.25 s left gives 0.25.
    if (goal_banner_timer > BANNER_SECONDS - BANNER_FADE_IN_SECONDS)
        opacity = (BANNER_SECONDS - goal_banner_timer) / BANNER_FADE_IN_SECONDS;
    else if (goal_banner_timer < BANNER_FADE_OUT_SECONDS)
        opacity = goal_banner_timer / BANNER_FADE_OUT_SECONDS;
    goal_banner_panel->set_opacity(static_cast<float>(std::max(0.0, opacity)));
}

// --- The state step --------------------------------------------------------------------------

bool MatchScreen::step_state() {
    switch (state) {
        case MatchState::INTRO: step_intro(); return false;
        case MatchState::FIRST_HALF:
        case MatchState::SECOND_HALF: return step_half();
        case MatchState::HALFTIME: step_halftime(); return false;
        case MatchState::FULLTIME: step_fulltime(); return false;
    }
    return false;
}

void MatchScreen::step_intro() {
    // The overlay reaches opacity 0 on the tick that brings the timer to 0; the state changes one
    // tick later.
    if (intro_timer > 0) {
        --intro_timer;
        if (intro_overlay) intro_overlay->set_opacity(static_cast<float>(intro_timer) / INTRO_TICKS);
        return;
    }
    state = MatchState::FIRST_HALF;
    if (intro_overlay) intro_overlay->hide();
    start_delay_timer = START_DELAY_TICKS;
}

bool MatchScreen::step_half() {
    // Neither the clock nor the balls advance during the delay, so it costs no match time.
    if (start_delay_timer > 0) {
        --start_delay_timer;
        return false;
    }
    if (stadium_player && !stadium_player->is_playing()) stadium_player->play();
    const bool second = state == MatchState::SECOND_HALF;
    const double half_start = second ? HALF_MINUTES : 0.0;
    ++frame_counter;
    // Recomputed from the tick count instead of summed up, so rounding errors do not pile up. The
    // count starts again at 0 for the second half, which is why half_start is added.
    sim_minute = half_start + frame_counter / FRAMES_PER_SIM_MINUTE;
    roll_cards();
    end_half_if_due(half_start, second ? added_time_2 : added_time_1);
    return true;
}

// With 3 added minutes the first half shows added time from minute 45 and ends at 48; the second
// shows it from 90 and ends at 93.
void MatchScreen::end_half_if_due(double half_start, int added_minutes) {
    if (sim_minute < half_start + HALF_MINUTES) {
        display_added_time = false;
        return;
    }
    display_added_time = true;
    if (sim_minute < half_start + HALF_MINUTES + added_minutes) return;
    if (state == MatchState::FIRST_HALF) {
        state = MatchState::HALFTIME;
        halftime_timer = 0;
        // Emptied before step_cards() runs on this same last tick. Full time leaves the list as it
        // is.
        active_cards.clear();
    } else {
        state = MatchState::FULLTIME;
        end_match_timer = 0;
    }
}

void MatchScreen::step_halftime() {
    ++halftime_timer;
    if (halftime_timer > HALFTIME_TICKS) start_second_half();
}

void MatchScreen::start_second_half() {
    state = MatchState::SECOND_HALF;
    frame_counter = 0;
    display_added_time = false;
    red_card_spawned_this_half = false;
    yellow_cards_spawned_this_half = 0;
    // Both bounds are included: 1, 2 or 3. Drawn before the balls spawn; a seeded match depends on
    // the order of its draws.
    target_yellow_cards = static_cast<int>(rand_int(1, 3));
    spawn_both_balls();
}

void MatchScreen::step_fulltime() {
    ++end_match_timer;
    // The counter enters this state at 0 and keeps rising, so the full-time work runs once. The
    // restart button follows on tick 121.
    if (end_match_timer == 1) _run_full_time();
    if (end_match_timer > FULLTIME_RESTART_TICKS && restart_btn && !restart_btn->visible()) restart_btn->show();
}

// --- A running tick --------------------------------------------------------------------------

void MatchScreen::play_running_tick() {
    show_scores();
    show_clock();
    turn_goal();
    // Computed after turn_goal(), so both balls meet the posts at this tick's angle.
    const GoalPosts posts = calculate_goal_posts(CENTER.x, CENTER.y, ARENA_RADIUS, goal_angle, GOAL_WIDTH_RADIANS);
    ball1->move();
    ball2->move();
    bool contact = bounce_off_posts(*ball1, posts);
    // The bounce stands left of || on purpose: with contact first, short-circuiting would skip the
    // bounce once the flag is true. The merged flag gives one click per tick, however many
    // contacts there were.
    contact = bounce_off_posts(*ball2, posts) || contact;
    contact = bounce_off_rim() || contact;
    contact = resolve_collisions(*ball1, *ball2) || contact;
    if (contact) global().play_click();
    check_goal(*ball1, 1);
    check_goal(*ball2, 2);
    step_cards();
    step_sparks();
}

void MatchScreen::show_scores() {
    s1_lbl->set_text(std::to_string(score1));
    if (s2_lbl) s2_lbl->set_text(std::to_string(score2));
}

void MatchScreen::show_clock() {
    if (!time_lbl) return;
    time_lbl->set_text(
        clock_text(state, sim_minute, display_added_time, added_time_1, added_time_2, global().current_lang));
}

void MatchScreen::turn_goal() {
    // fmod keeps the sign of its first argument, so a negative goal_rot_speed leads to angles
    // between -2 pi and 0.
    if (goal_rotating) goal_angle = std::fmod(goal_angle + goal_rot_speed, 2 * std::numbers::pi);
}

// The second post is tried only when the first one missed.
bool MatchScreen::bounce_off_posts(TeamBall& ball, const GoalPosts& posts) {
    return ball.collide_post(posts.p1) || ball.collide_post(posts.p2);
}

bool MatchScreen::bounce_off_rim() {
    // Both results are stored before they are combined, so the second ball is tested even when the
    // first one hit.
    const bool home = ball1->collide_wall(CENTER, ARENA_RADIUS);
    const bool away = ball2->collide_wall(CENTER, ARENA_RADIUS);
    return home || away;
}

// --- After the state step, every tick that got this far --------------------------------------

void MatchScreen::redraw_scene() {
    queue_redraw();
    ball1->queue_redraw();
    ball2->queue_redraw();
}

void MatchScreen::shake_camera() {
    if (!game_camera) return;
    if (!global().shake_enabled || screen_shake_timer <= 0) {
        game_camera->set_offset({0, 0});
        return;
    }
    // The strength falls with the timer: at half of SHAKE_TICKS it is 6, so each axis moves by at
    // most 6. Below a twelfth of SHAKE_TICKS the floor makes it 0.
    const double intensity = std::floor(screen_shake_timer / static_cast<double>(SHAKE_TICKS) * SHAKE_STRENGTH);
    const float x = static_cast<float>(rand_range(-intensity, intensity));
    const float y = static_cast<float>(rand_range(-intensity, intensity));
    game_camera->set_offset({x, y});
    --screen_shake_timer;
}

// --- Pause -----------------------------------------------------------------------------------

bool MatchScreen::unhandled_input(const InputEvent& event) {
    if (event.type != InputType::Back) return false;
    global().play_click();
    _toggle_pause();
    return true;
}

void MatchScreen::_toggle_pause() {
    // Flipped first, because the calls below read the new value. tick() returns early on this
    // flag, so step_half() cannot restart the stadium sound while it is paused.
    is_paused = !is_paused;
    engine()->set_time_scale(is_paused ? 0.0 : 1.0);
    set_pause_icon(is_paused);
    if (stadium_player) stadium_player->set_paused(is_paused);
}

}  // namespace zf
