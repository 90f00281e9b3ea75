// The automation runner: start-up, the frame watch and the finish (summary, result file,
// quit).
#include "tools/runners/automation_runner.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_volume.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "match/match_rules.h"
#include "match/match_screen.h"
#include "state/content/themes.h"
#include "state/global.h"

namespace zf {

namespace {

const std::string RULE(50, '=');

// "obsidian" is left out: it stays a skin the player earns.
constexpr std::array<const char*, 6> DRAWN_SKINS = {"default", "gold", "neon", "chrome", "lava", "ice"};

constexpr int EXIT_OK = 0;
constexpr int EXIT_NO_RESULT = 1;

void say(const std::string& text) { log_line(std::string(AUTOMATION_LOG_PREFIX) + text); }

std::string flag_text(bool flag) { return flag ? "true" : "false"; }

ValueList text_list(const std::vector<std::string>& texts) { return ValueList(texts.begin(), texts.end()); }

// The menu music stays silent for the whole run; the match's own sounds get fixed levels.
void set_run_volumes(Global& g) {
    if (g.bg_music_player) {
        g.bg_music_player->stop();
        g.bg_music_player->set_volume_db(SILENCE_DB);
    }
    g.vol_settings.set("menu_music", 0.0);
    g.vol_settings.set("collision", 0.05);
    g.vol_settings.set("music", 1.0);
    g.vol_settings.set("stadium", 0.65);
}

// A squad keyed "p1", "p2", ... in list order.
ValueMap squad_of(const std::vector<std::string>& names) {
    ValueMap squad;
    for (size_t i = 0; i < names.size(); ++i) squad.set("p" + std::to_string(i + 1), names[i]);
    return squad;
}

}  // namespace

AutomationOutcome automation_outcome(const MatchScreen* match) {
    AutomationOutcome outcome;
    if (!match) return outcome;
    outcome.home_score = match->score1;
    outcome.away_score = match->score2;
    outcome.is_comeback = is_comeback(match->score1, match->score2, match->team1_trailed, match->team2_trailed);
    outcome.goal_events = match->goal_events;
    for (const GoalEvent& goal : match->goal_events)
        (goal.team_id == 1 ? outcome.scorers_home : outcome.scorers_away).push_back(goal.scorer);
    return outcome;
}

Value automation_result(const AutomationOutcome& outcome, const std::string& home_team,
                        const std::string& away_team, double elapsed_time) {
    ValueList events;
    for (const GoalEvent& goal : outcome.goal_events) events.emplace_back(goal.to_value());
    return ValueMap{
        {"away_score", outcome.away_score},
        {"away_team", away_team},
        {"elapsed_time", elapsed_time},
        {"goal_events", std::move(events)},
        {"home_score", outcome.home_score},
        {"home_team", home_team},
        {"is_comeback", outcome.is_comeback},
        {"scorers_away", text_list(outcome.scorers_away)},
        {"scorers_home", text_list(outcome.scorers_home)},
    };
}

AutomationRunner::AutomationRunner() : Node("AutomationRunner") {}

std::unique_ptr<Node> make_automation_runner_screen() { return std::make_unique<AutomationRunner>(); }

void AutomationRunner::ready() {
    log_line(RULE);
    say("Starting Match Runner...");
    log_line(RULE);
    Global& g = global();
    g.is_automation_mode = true;
    set_run_volumes(g);

    const AutomationConfigRead read = read_automation_config(config_path);
    if (read.loaded) {
        say("Config loaded successfully:");
        for (const std::string& line : automation_config_lines(read.config)) log_line(line);
    }
    match_mode = read.config.mode;
    max_seconds = read.config.max_seconds;
    const std::array<ValueMap, 2> squads{squad_of(read.config.home_stars), squad_of(read.config.away_stars)};
    prepare_shared_state(read.config, squads);
    place_match(squads);
    say("Pitch instantiated! Safe top margin, theme: " + g.current_theme);
}

void AutomationRunner::prepare_shared_state(const AutomationConfig& config, const std::array<ValueMap, 2>& squads) {
    Global& g = global();
    g.current_lang = config.lang;
    g.home_team_name = config.home_team;
    g.away_team_name = config.away_team;
    // The configured squads replace whatever the player keeps for these two teams.
    g.custom_player_names.set(config.home_team, squads[0]);
    g.custom_player_names.set(config.away_team, squads[1]);
    g.match_duration = 1;
    g.equipped_hat = "none";
    const auto all_themes = themes();
    g.current_theme = std::string(all_themes[rand_int(0, static_cast<int64_t>(all_themes.size()) - 1)].name);
}

void AutomationRunner::place_match(const std::array<ValueMap, 2>& squads) {
    // The match's set-up runs inside add_child, with the shared state prepared above.
    MatchScreen* match = add_child(std::make_unique<MatchScreen>());
    pitch_inst = match;
    // Each side scores with its own stars, also when one team plays on both sides (the
    // shared state then holds the away squad alone under that team's name).
    match->side_squads = {squads[0], squads[1]};
    const auto skin = [] { return DRAWN_SKINS[rand_int(0, static_cast<int64_t>(DRAWN_SKINS.size()) - 1)]; };
    match->ball1->ball_skin = skin();
    match->ball2->ball_skin = skin();
}

void AutomationRunner::process(double dt) {
    MatchScreen* match = pitch_inst.get();
    if (is_quitting || !match) return;
    add_frame_time(dt);
    Global& g = global();
    if (g.bg_music_player && g.bg_music_player->is_playing()) g.bg_music_player->stop();

    const bool scored = match->score1 > 0 || match->score2 > 0;
    if (match_mode == GOLDEN_GOAL_MODE && elapsed_time >= GOLDEN_GOAL_AFTER_SECONDS && scored &&
        match->state != MatchState::FULLTIME) {
        say("Golden Goal scored! Triggering Full Time...");
        // The match's next tick runs its full-time work as after a played second half.
        match->state = MatchState::FULLTIME;
        match->end_match_timer = 0;
    }
    if (match->state == MatchState::FULLTIME && match->end_match_timer >= FULL_TIME_WAIT_TICKS) {
        _finish_match("Match ended normally at Full Time.");
        return;
    }
    if (elapsed_time >= max_seconds)
        _finish_match("Safety timeout reached (" + real_to_plain_text(max_seconds) + "s).");
}

void AutomationRunner::add_frame_time(double dt) {
    const double sum = elapsed_sum_ + dt;
    elapsed_carry_ += std::abs(elapsed_sum_) >= std::abs(dt) ? (elapsed_sum_ - sum) + dt : (dt - sum) + elapsed_sum_;
    elapsed_sum_ = sum;
    elapsed_time = elapsed_sum_ + elapsed_carry_;
}

void AutomationRunner::_finish_match(const std::string& reason) {
    is_quitting = true;
    const AutomationOutcome outcome = automation_outcome(pitch_inst.get());
    log_line(RULE);
    say(reason);
    say("Final Score: " + std::to_string(outcome.home_score) + " - " + std::to_string(outcome.away_score));
    say("Scorers Home: " + names_text(outcome.scorers_home));
    say("Scorers Away: " + names_text(outcome.scorers_away));
    say("Is Comeback: " + flag_text(outcome.is_comeback));
    log_line(RULE);
    // A run whose result could not be written must not look like a success to whoever
    // reads the file afterwards: an older result may still lie there.
    engine()->quit(write_result(outcome) ? EXIT_OK : EXIT_NO_RESULT);
}

bool AutomationRunner::write_result(const AutomationOutcome& outcome) {
    const Global& g = global();
    const std::string text = json_write(automation_result(outcome, g.home_team_name, g.away_team_name, elapsed_time));
    // A built game root may have no tools/ folder yet; a folder that cannot be made shows
    // up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(
        std::filesystem::path(files_full_path(AUTOMATION_RESULT_PATH, FileArea::game_root)).parent_path(), ignored);
    if (files_write_atomic(AUTOMATION_RESULT_PATH, text, FileArea::game_root)) return true;
    say("Result file " + std::string(AUTOMATION_RESULT_PATH) + " could not be written; quitting without it");
    return false;
}

}  // namespace zf
