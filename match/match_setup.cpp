// Match screen: construction, the set-up that runs as it enters the tree, the added-time
// draws and the reset that replays the same pairing on this screen.
#include <cmath>
#include <memory>

#include "build_settings.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_volume.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "match/arena_drawing.h"
#include "match/match_rules.h"
#include "match/match_screen.h"
#include "state/content/languages.h"
#include "state/global.h"

namespace zf {

namespace {

constexpr float PLAY_AREA_TOP = 195.0f;     // below the header
constexpr float PLAY_AREA_BOTTOM_GAP = 130.0f;
constexpr float CENTER_LIFT = 58.0f;
constexpr const char* STADIUM_SOUND = "zorvan stadyum ses 2.mp3";
constexpr double STADIUM_DEFAULT_VOLUME = 0.2;
constexpr double STADIUM_GAIN_FACTOR = 1.07;
// At or below this gain the player gets SILENCE_DB directly, because the decibel value of zero has
// no finite result.
constexpr double SILENT_GAIN = 0.01;
constexpr const char* PAUSE_ICON = "pauseicon.svg";

// The screen's backdrop: a vertical gradient over the whole view, on a layer of its own so
// the shake leaves it still.
class BackdropGradient : public Control {
public:
    BackdropGradient(Color top, Color bottom) : Control("Background"), top_(top), bottom_(bottom) {
        set_mouse_filter(MouseFilter::Ignore);
    }
    // Reads the size on every draw, so the gradient follows the control when the view changes.
    void draw(DrawList& list) override { list.add_gradient_rect({0, 0, size().x, size().y}, top_, bottom_); }

private:
    Color top_, bottom_;
};

double stadium_gain() {
    const Global& g = global();
    const Value* stored = g.vol_settings.find("stadium");
    // A missing or non-numeric setting falls back to 0.2; at full master volume that gives 0.2 *
    // 1.07 = 0.214.
    const double channel = stored && stored->is_number() ? stored->as_real() : STADIUM_DEFAULT_VOLUME;
    return g.master_vol * channel * STADIUM_GAIN_FACTOR;
}

}  // namespace

// The balls exist from construction, so their pointers can be used before ready(), but team names
// and colours arrive only with init_ball.
MatchScreen::MatchScreen() : Node2D("Match"), score_service_url(settings::SCORE_SERVICE_URL) {
    ball1 = make_child<TeamBall>("ball1");
    ball2 = make_child<TeamBall>("ball2");
    set_unhandled_input(true);
}

MatchScreen::~MatchScreen() = default;

std::unique_ptr<Node> make_match_screen() { return std::make_unique<MatchScreen>(); }

// The order matters: the theme is needed by the background, the pitch and the HUD; CENTER by the
// pitch, the balls and the HUD; and the balls must be initialised before setup_scoreboard reads
// their colours and short names.
void MatchScreen::ready() {
    Global& g = global();
    // The time scale is shared by the whole engine, so a value left by an earlier screen is
    // cleared first.
    engine()->set_time_scale(1.0);
    if (g.bg_music_player && g.bg_music_player->is_playing()) g.bg_music_player->stop();
    FRAMES_PER_SIM_MINUTE = frames_per_sim_minute(g.match_duration);
    active_theme = &find_theme_or(g.current_theme, SCREEN_FALLBACK_THEME);
    if (!language_index(g.current_lang))
        log_line("[Match] unknown language \"" + g.current_lang + "\": match texts shown in TR");
    build_background();

    const Vec2 view = gui_viewport_size();
    // The middle of the space between header and bottom gap, then lifted. For a view 1280 high:
    // (195 + 1280 - 130) / 2 - 58 = 614.5.
    CENTER = {view.x / 2, (PLAY_AREA_TOP + view.y - PLAY_AREA_BOTTOM_GAP) / 2 - CENTER_LIFT};
    auto* pitch = make_child<StaticPitch>(*active_theme, ARENA_RADIUS, Color{1, 1, 1, 1}, Color{1, 1, 1, 1});
    pitch->set_position(CENTER);

    added_time_1 = _generate_added_time_1();
    added_time_2 = _generate_added_time_2();
    target_yellow_cards = static_cast<int>(rand_int(1, 3));
    intro_timer = INTRO_TICKS;
    build_stadium_sound();
    game_camera = make_child<Camera2D>("game_camera");
    spawn_both_balls();
    setup_scoreboard();
}

void MatchScreen::build_background() {
    auto* layer = make_child<CanvasLayer>(-1, "BackgroundLayer");
    auto* backdrop = layer->make_child<BackdropGradient>(active_theme->bg_top, active_theme->bg_bottom);
    backdrop->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
}

void MatchScreen::build_stadium_sound() {
    stadium_player = make_child<AudioPlayer>("stadium_player");
    const std::string path = files_game_root() + STADIUM_SOUND;
    // When the file is absent the player gets a null stream and no load is tried.
    stadium_player->set_stream(audio_stream_exists(path) ? AudioStream::load(path) : nullptr);
    stadium_player->set_loop(true);
    const double gain = stadium_gain();
    stadium_player->set_volume_db(gain <= SILENT_GAIN ? SILENCE_DB : linear_to_db(static_cast<float>(gain)));
}

void MatchScreen::spawn_both_balls() {
    const Global& g = global();
    ball1->init_ball(g.home_team_name, CENTER);
    // The second ball is given the first one's position, so the home ball has to be placed before
    // it.
    ball2->init_ball(g.away_team_name, CENTER, ball1->position());
}

int MatchScreen::_generate_added_time_1() { return added_minutes_first_half(rand_real()); }
int MatchScreen::_generate_added_time_2() { return added_minutes_second_half(rand_real()); }

void MatchScreen::set_pause_icon(bool paused) {
    // The button may not be there, either before build_header has stored it or once the handle is
    // empty.
    if (!pause_btn) return;
    const char* icon = paused ? "resumeicon.svg" : PAUSE_ICON;
    pause_btn->set_icon(texture_load_cached(files_game_root() + icon));
}

// Starts the same pairing again on the existing nodes: the HUD, pitch, theme and match length
// stay, while scores, clock, cards, timers and added time start over. A new per-match field that
// ready() or the ticks change needs its reset here as well.
void MatchScreen::_reset_match_for_replay() {
    score1 = score2 = 0;
    sim_minute = 0;
    frame_counter = 0;
    active_cards.clear();
    particles.clear();
    red_cards_1 = red_cards_2 = yellow_cards_1 = yellow_cards_2 = 0;
    red_card_spawned_this_half = false;
    yellow_cards_spawned_this_half = 0;
    target_yellow_cards = static_cast<int>(rand_int(1, 3));
    team1_trailed = team2_trailed = false;
    goal_events.clear();
    display_added_time = false;
    is_paused = false;
    event_timer = 0;
    screen_shake_timer = 0;
    end_match_timer = 0;
    goal_rotating = false;
    // Straight down, the same direction the member starts with.
    goal_angle = std::numbers::pi / 2;
    halftime_timer = 0;
    goal_banner_timer = 0;
    if (goal_banner_panel) goal_banner_panel->set_opacity(0);

    // Written at once, because the start delay passes before the first running tick and the old
    // result would stay on show until then.
    if (s1_lbl) s1_lbl->set_text("0");
    if (s2_lbl) s2_lbl->set_text("0");
    if (time_lbl) time_lbl->set_text("0'");
    added_time_1 = _generate_added_time_1();
    added_time_2 = _generate_added_time_2();
    if (stadium_player) stadium_player->stop();
    engine()->set_time_scale(1.0);
    set_pause_icon(false);
    // Runs init_ball again on the same two balls, so pointers to them stay valid.
    spawn_both_balls();
    // A replay skips the intro and goes straight to the first half, after a start delay of 30
    // ticks, half a second at normal speed.
    state = MatchState::FIRST_HALF;
    start_delay_timer = START_DELAY_TICKS;
    // Has to come after the card counts are zeroed above, or the slots would be updated from the
    // finished match.
    update_card_ui();
    if (restart_btn) restart_btn->hide();
    // The cards and sparks are gone and the goal has turned back, so the screen's own drawing is
    // out of date.
    queue_redraw();
}

}  // namespace zf
