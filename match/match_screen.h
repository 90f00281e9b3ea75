// The match screen: one match between the stored home and away teams plays itself here.
//
// Everything advances on the engine's fixed tick (60 a second): the intro, both halves with
// their added time, half time and full time; the two team balls, the travelling goal gap,
// cards, sparks, the pop-ups and the screen shake. Only running ticks (a half in play after
// its start delay) move the clock, the balls, the gap, the cards and the sparks.
//
// Layers, bottom to top: the background gradient (its own layer, still under the shake), the
// arena drawn once (z -1), the screen's own drawing of the goal, cards and sparks (z 0), the
// balls (z 2, or 6 for the favourite's ball wearing a hat), and the HUD on its own layer.
// The camera's offset carries the shake, so only the world layer moves.
//
// The implementation is split by concern: match_setup.cpp (set-up and replay),
// match_tick.cpp (the tick and its steps, pause), goal_play.cpp (ball contact and goals),
// cards_sparks.cpp, arena_drawing.cpp (arena, goal, pop-up), match_hud.cpp,
// full_time.cpp and replay_dialog.cpp.
//
// The runners read and write the members directly (state, scores, end_match_timer, goal
// events, trailing flags, the balls, the camera).
#pragma once

#include <array>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/data/value.h"
#include "engine/render/canvas_item.h"
#include "match/match_types.h"
#include "match/spark_sink.h"
#include "match/team_ball.h"
#include "state/content/themes.h"

namespace zf {

class AudioPlayer;
class Button;
class Control;
class Label;
class PanelContainer;
class Tween;
struct InputEvent;

class MatchScreen : public Node2D, public SparkSink {
public:
    static constexpr float ARENA_RADIUS = 279.0f;
    static constexpr double GOAL_WIDTH_RADIANS = 0.505;
    static constexpr float POST_RADIUS = 4.8f;  // as drawn; the balls feel 4.0
    static constexpr float GOAL_DEPTH = 74.0f;
    static constexpr float INWARD_OFFSET = 30.0f;
    static constexpr float ELASTICITY = 1.01f;
    static constexpr int FPS_TARGET = 60;
    static constexpr int START_DELAY_TICKS = 30;  // before a half starts running
    static constexpr int INTRO_TICKS = 60;
    static constexpr int SHAKE_TICKS = 22;        // after a goal
    static constexpr double BANNER_SECONDS = 5.0; // the scorer banner's whole show

    MatchScreen();
    ~MatchScreen() override;

    // --- Match state -------------------------------------------------------------------------
    Vec2 CENTER{0, 0};
    double FRAMES_PER_SIM_MINUTE = 16.0;
    MatchState state = MatchState::INTRO;
    int frame_counter = 0;  // running ticks of the current half
    double sim_minute = 0;
    int score1 = 0;
    int score2 = 0;
    double goal_angle = std::numbers::pi / 2;  // straight down
    bool goal_rotating = false;
    double goal_rot_speed = 0.02;
    int added_time_1 = 0;
    int added_time_2 = 0;
    bool display_added_time = false;
    int halftime_timer = 0;
    int start_delay_timer = 0;
    int end_match_timer = 0;
    int intro_timer = 0;
    bool team1_trailed = false;
    bool team2_trailed = false;
    std::vector<GoalEvent> goal_events;
    std::vector<PitchCard> active_cards;
    std::vector<Particle> particles;
    int red_cards_1 = 0, red_cards_2 = 0, yellow_cards_1 = 0, yellow_cards_2 = 0;
    bool red_card_spawned_this_half = false;
    int yellow_cards_spawned_this_half = 0;
    int target_yellow_cards = 0;
    double event_timer = 0;         // seconds left of the goal pop-up
    double goal_banner_timer = 0;   // seconds left of the scorer banner
    double goal_cooldown_timer = 0; // seconds after a goal without sparks or cards
    int screen_shake_timer = 0;     // ticks
    bool is_paused = false;
    const ThemeRecord* active_theme = nullptr;
    std::string score_service_url;  // base address of the match report; empty skips it
    // The squads the sides' scorers come from, in place of the teams' entries in
    // custom_player_names, when set: the automation runner's two squads, which stay apart
    // even when one team plays on both sides. [0] is the home side's.
    std::array<std::optional<ValueMap>, 2> side_squads;

    // --- Children ----------------------------------------------------------------------------
    TeamBall* ball1 = nullptr;  // home
    TeamBall* ball2 = nullptr;  // away
    AudioPlayer* stadium_player = nullptr;
    Camera2D* game_camera = nullptr;

    // --- HUD (built by setup_scoreboard) ------------------------------------------------------
    Handle<CanvasLayer> main_ui_layer;
    Handle<Button> abandon_btn;
    Handle<Button> pause_btn;
    Handle<Control> t1_yellow_box, t1_red_box, t2_red_box, t2_yellow_box;
    Handle<Label> s1_lbl, s2_lbl;
    Handle<Label> time_lbl;
    Handle<PanelContainer> goal_banner_panel;
    Handle<Label> goal_banner_lbl;
    Handle<Label> event_lbl;
    Handle<Control> intro_overlay;
    Handle<Button> restart_btn;

    // --- Set-up, pause and replay (match_setup.cpp, match_tick.cpp) ---------------------------
    void ready() override;
    void tick(double dt) override;
    bool unhandled_input(const InputEvent& event) override;
    void _toggle_pause();
    void _reset_match_for_replay();
    int _generate_added_time_1();
    int _generate_added_time_2();

    // --- Ball contact and goals (goal_play.cpp) ----------------------------------------------
    bool resolve_collisions(TeamBall& b1, TeamBall& b2);
    void check_goal(TeamBall& b, int team_id);
    void trigger_goal(TeamBall& b, int team_id);

    // --- Cards and sparks (cards_sparks.cpp) --------------------------------------------------
    void spawn_card(CardType type);
    void create_particle(Vec2 p_pos, Vec2 base_vel, Color p_color) override;
    bool check_card_collision(const PitchCard& card, const TeamBall& ball) const;
    void update_card_ui();
    void draw_stacked_cards(Control* slot, int count, Color color);

    // --- Drawing and the pop-up (arena_drawing.cpp) -------------------------------------------
    void draw(DrawList& list) override;
    void trigger_popup(const std::string& msg, Color color = {1, 1, 1, 1}, Color outline_col = {0, 0, 0, 1});

    // --- HUD, full time and replay (match_hud.cpp, full_time.cpp, replay_dialog.cpp) ----------
    void setup_scoreboard();
    void _on_abandon_pressed();
    void _on_restart_pressed();
    void _run_full_time();
    void _report_match_to_server();

private:
    std::shared_ptr<Tween> popup_tween_;

    // Set-up steps.
    void build_background();
    Node& build_header(CanvasLayer& layer);
    void build_score_panel(Node& column);
    void build_scorer_banner(Node& column);
    void build_goal_popup(CanvasLayer& layer);
    void build_intro_overlay(CanvasLayer& layer);
    void build_restart_button(CanvasLayer& layer);
    void build_stadium_sound();
    void spawn_both_balls();
    void set_pause_icon(bool paused);

    // Tick steps, in the order the tick runs them.
    bool hud_missing() const;
    void fade_popup(double dt);
    void run_goal_cooldown(double dt);
    void fade_banner(double dt);
    bool step_state();
    void play_running_tick();
    void redraw_scene();
    void shake_camera();

    // State step parts.
    void step_intro();
    bool step_half();
    void end_half_if_due(double half_start, int added_minutes);
    void step_halftime();
    void step_fulltime();
    void start_second_half();

    // Running-tick parts.
    void show_scores();
    void show_clock();
    void turn_goal();
    bool bounce_off_posts(TeamBall& ball, const GoalPosts& posts);
    bool bounce_off_rim();
    void roll_cards();
    void step_cards();
    void step_sparks();

    // Goal sequence parts.
    std::string pick_scorer(int team_id, const std::string& team_name) const;
    void show_scorer_banner(const TeamBall& b, const std::string& scorer, const std::string& minute);

    // Drawing parts.
    void draw_goal(DrawList& list) const;
    void draw_cards(DrawList& list) const;
    void draw_sparks(DrawList& list) const;
};

// The two goal posts for a gap direction: the mouth's centre lies INWARD_OFFSET inside a rim
// of `radius` around the centre, and the posts stand half the gap's arc to either side.
GoalPosts calculate_goal_posts(float center_x, float center_y, float radius, double angle, double width_rad);

// A new match screen for the pairing in the shared state (registered as "match").
std::unique_ptr<Node> make_match_screen();

}  // namespace zf
