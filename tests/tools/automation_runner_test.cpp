// The automation runner end to end: a seeded run on the virtual clock, golden goal, the
// safety limit and a result file that cannot be written.
//
// One frame is one tick here, and the runner's n-th frame is the match's n-th tick, so
// elapsed_time × 60 counts the ticks the match ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/data/json.h"
#include "match/match_screen.h"
#include "runner_world.h"
#include "tools/runners/automation_runner.h"

namespace zf::test {
namespace {

// Each test plays a seeded match through AutomationRun, which prepares a world, opens the runner
// in it and ticks it, to the end or as far as the test asks. Afterwards the result file, the
// captured log and the match's own fields are held against one another. The goal events are the
// base: the scores, scorer lists and comeback flag are worked out again from them, the expected
// summary is built from the parsed result, and goal minutes are turned into ticks to check when
// play ended. Seeds are picked for the shape of their match, and the tests check that shape where
// they depend on it.
const std::string RULE(50, '=');
const std::vector<std::string> BUILT_IN_HOME = AutomationConfig{}.home_stars;
const std::vector<std::string> BUILT_IN_AWAY = AutomationConfig{}.away_stars;
constexpr int MAX_FRAMES = 3000;  // a regular match under the runner takes 2,429 to 2,669
// A simulated minute is 24 ticks, so the 90 minutes take 2,160. With 46 for half time and 132 for
// full time, that leaves 91 of the shortest match's 2,429 for the rest.
constexpr int TICKS_PER_MINUTE = 24;
constexpr int HALFTIME_TICKS = 46;

// One run of the runner in a world of its own, kept for inspection after it quit.
class AutomationRun {
public:
    // Declared before the log, so the world is built before capturing starts and torn down after
    // it ends; the tests rely on the runner's first rule being lines[0].
    RunnerWorld world;
    LogCapture log;
    AutomationRunner* runner = nullptr;

    // Writes the config (none when nothing is given), seeds, starts the runner and, unless
    // told not to, runs it until it quits.
    explicit AutomationRun(std::optional<std::string> config, uint64_t seed, bool to_the_end = true) {
        // The config and the seed must both be in place before the runner opens: opening already
        // reads the config and sets up the match, as the test that checks the log before ticking
        // shows.
        if (config) world.write_root_file(AUTOMATION_CONFIG_PATH, *config);
        rand_seed(seed);
        runner = world.open_runner<AutomationRunner>(make_automation_runner_screen(), "automation");
        EXPECT_NE(runner, nullptr);
        if (to_the_end) {
            EXPECT_TRUE(world.run_until_quit(MAX_FRAMES)) << "the runner never quit";
        }
    }
    const MatchScreen& match() const { return *runner->pitch_inst.get(); }
    std::optional<std::string> result_text() const { return world.read_root_file(AUTOMATION_RESULT_PATH); }
    Value result() const {
        const std::optional<std::string> text = result_text();
        return text ? json_parse(*text).value : Value();
    }
    // From the summary's opening rule to the end.
    std::vector<std::string> summary() const {
        // Searches from the back, because the start banner is framed by the same rule: the last
        // rule closes the summary and the one before it opens it.
        auto closing = std::find(log.lines.rbegin(), log.lines.rend(), RULE);
        auto opening = closing == log.lines.rend() ? closing : std::find(std::next(closing), log.lines.rend(), RULE);
        if (opening == log.lines.rend()) return {};
        // base() of a reverse iterator points one past its element, so std::prev steps back onto
        // the opening rule. The range runs to the end of the log, so a line logged after the
        // summary makes the comparison with summary_for fail.
        return {std::prev(opening.base()), log.lines.end()};
    }
    long count(const std::string& line) const { return std::count(log.lines.begin(), log.lines.end(), line); }
};

std::vector<std::string> texts_of(const Value& list) {
    std::vector<std::string> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].as_string());
    return out;
}

std::vector<std::string> keys_of(const Value& map) {
    std::vector<std::string> out;
    if (const ValueMap* m = map.if_map())
        for (const auto& entry : *m) out.push_back(entry.key);
    return out;
}

// No blank or line break outside the texts.
bool is_compact(const std::string& json) {
    bool in_text = false;
    for (size_t i = 0; i < json.size(); ++i) {
        // Skips the character after a backslash, so that an escaped quote does not end the text:
        // in {"a\" b":1} the blank still counts as inside.
        if (in_text && json[i] == '\\') ++i;
        else if (json[i] == '"') in_text = !in_text;
        else if (!in_text && std::isspace(static_cast<unsigned char>(json[i]))) return false;
    }
    return true;
}

void expect_scorer_from(const std::string& scorer, const std::vector<std::string>& squad) {
    if (squad.empty()) {
        // regex_match needs the whole text to fit, so "#7" passes while "#7a" or a bare "7" does
        // not.
        EXPECT_TRUE(std::regex_match(scorer, std::regex("#[0-9]+"))) << "an empty squad scores by shirt number";
    } else {
        EXPECT_NE(std::find(squad.begin(), squad.end(), scorer), squad.end()) << scorer;
    }
}

// The result's goal events replayed: scores step by one for the scorer, times run forward,
// scorers come from the right squad, and both lists, the final score and the comeback flag
// follow from the events alone.
void expect_result_agrees_with_itself(const Value& result, const std::vector<std::string>& home_squad,
                                      const std::vector<std::string>& away_squad) {
    const Value& events = result["goal_events"];
    int home = 0, away = 0;
    bool home_trailed = false, away_trailed = false;
    // Below zero, so that a goal at minute 0 passes the first comparison.
    double last_minute = -1;
    std::vector<std::string> scorers_home, scorers_away;
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE("goal " + std::to_string(i + 1));
        const Value& goal = events[i];
        EXPECT_EQ(keys_of(goal), (std::vector<std::string>{"minute", "score1", "score2", "scorer", "sim_minute",
                                                           "team_id", "team_name"}));
        // The side is told by team_id, not by name, because both sides can carry the same team
        // name.
        const bool by_home = goal["team_id"].as_int() == 1;
        (by_home ? home : away) += 1;
        EXPECT_EQ(goal["score1"].as_int(), home);
        EXPECT_EQ(goal["score2"].as_int(), away);
        EXPECT_EQ(goal["team_name"].as_string(), result[by_home ? "home_team" : "away_team"].as_string());
        EXPECT_GE(goal["sim_minute"].as_real(), last_minute);
        last_minute = goal["sim_minute"].as_real();
        const std::string scorer = goal["scorer"].as_string();
        expect_scorer_from(scorer, by_home ? home_squad : away_squad);
        (by_home ? scorers_home : scorers_away).push_back(scorer);
        home_trailed = home_trailed || home < away;
        away_trailed = away_trailed || away < home;
    }
    EXPECT_EQ(result["home_score"].as_int(), home);
    EXPECT_EQ(result["away_score"].as_int(), away);
    EXPECT_EQ(texts_of(result["scorers_home"]), scorers_home);
    EXPECT_EQ(texts_of(result["scorers_away"]), scorers_away);
    // A comeback needs a winner that was behind at some point. With 0-1, 1-1, 2-1 the first goal
    // sets home_trailed and home wins, so it is one; a match that stopped at 1-1 would give false.
    EXPECT_EQ(result["is_comeback"].as_bool(), (home > away && home_trailed) || (away > home && away_trailed));
}

// The summary the log must end with for a result.
std::vector<std::string> summary_for(const Value& result, const std::string& reason) {
    return {RULE,
            "[Zorvan Automation] " + reason,
            "[Zorvan Automation] Final Score: " + std::to_string(result["home_score"].as_int()) + " - " +
                std::to_string(result["away_score"].as_int()),
            "[Zorvan Automation] Scorers Home: " + json_write(result["scorers_home"]),
            "[Zorvan Automation] Scorers Away: " + json_write(result["scorers_away"]),
            std::string("[Zorvan Automation] Is Comeback: ") + (result["is_comeback"].as_bool() ? "true" : "false"),
            RULE};
}

// The tick in which a goal fell, from its simulated minute, for goals outside the first
// half's added time: intro and start delay, then the first half, or the whole first half
// and half time before a second-half goal.
double tick_of(const Value& goal, int added_time_1) {
    const double minute = goal["sim_minute"].as_real();
    // Minute 30 gives 720 ticks after TICKS_BEFORE_PLAY. From 45 on the goal is taken as a
    // second-half one: minute 60 with 3 added minutes gives 48 × 24 + 46 + 15 × 24 = 1,558 after
    // it.
    if (minute < 45) return TICKS_BEFORE_PLAY + minute * TICKS_PER_MINUTE;
    return TICKS_BEFORE_PLAY + (45 + added_time_1) * TICKS_PER_MINUTE + HALFTIME_TICKS +
           (minute - 45) * TICKS_PER_MINUTE;
}

TEST(AutomationRunnerTest, SeededRunWritesAResultThatAgreesWithItselfAndTheLog) {
    // Seed 13: the away side leads, the home side turns it round; every field gets tried.
    AutomationRun run(R"({"home_team":"GALATA FK","away_team":"TÜRKİYE","home_stars":["Ada","Bora"],)"
                      R"("away_stars":[],"lang":"ENG"})",
                      13);
    EXPECT_EQ(run.world.engine->exit_code(), 0);
    const std::optional<std::string> text = run.result_text();
    ASSERT_TRUE(text);
    EXPECT_TRUE(is_compact(*text)) << *text;
    const Value result = json_parse(*text).value;
    EXPECT_EQ(keys_of(result), (std::vector<std::string>{"away_score", "away_team", "elapsed_time", "goal_events",
                                                         "home_score", "home_team", "is_comeback", "scorers_away",
                                                         "scorers_home"}));
    EXPECT_EQ(result["home_team"].as_string(), "GALATA FK");
    EXPECT_EQ(result["away_team"].as_string(), "TÜRKİYE");
    expect_result_agrees_with_itself(result, {"Ada", "Bora"}, {});
    // A seed gives the same match only while the simulation draws and uses its random numbers in
    // the same way, so the shape this test needs is asserted instead of assumed.
    ASSERT_TRUE(result["is_comeback"].as_bool() && result["away_score"].as_int() >= 1)
        << "seed 13 no longer gives a comeback with goals on both sides: pick another";

    // The whole match and 132 ticks of full time.
    const MatchScreen& match = run.match();
    const double elapsed = result["elapsed_time"].as_real();
    EXPECT_DOUBLE_EQ(elapsed, run.runner->elapsed_time);
    // 2,429 ticks is the match without added time; 2 and 3 added minutes, say, would make 2,429 +
    // 24 × 5 = 2,549. The tolerance takes up rounding in the elapsed seconds.
    EXPECT_NEAR(elapsed * 60, 2429 + TICKS_PER_MINUTE * (match.added_time_1 + match.added_time_2), 1e-6);
    EXPECT_EQ(match.end_match_timer, AutomationRunner::FULL_TIME_WAIT_TICKS);

    const std::vector<std::string>& lines = run.log.lines;
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{RULE, "[Zorvan Automation] Starting Match Runner...", RULE,
                                        "[Zorvan Automation] Config loaded successfully:",
                                        "  Home: GALATA FK Stars: [\"Ada\",\"Bora\"]", "  Away: TÜRKİYE Stars: []",
                                        "  Mode: regular Lang: ENG"}));
    const Global& g = *run.world.g;
    EXPECT_EQ(run.count("[Zorvan Automation] Pitch instantiated! Safe top margin, theme: " + g.current_theme), 1);
    EXPECT_EQ(run.summary(), summary_for(result, "Match ended normally at Full Time."));

    // The run's settings stay in the shared state, and full time recorded the match.
    EXPECT_TRUE(g.is_automation_mode);
    EXPECT_EQ(g.current_lang, "ENG");
    // Stars are stored per team under numbered keys in list order. An empty list still leaves an
    // entry for its team, which the next line finds with size 0.
    EXPECT_EQ(g.custom_player_names.find("GALATA FK")->to_text(), R"({"p1": "Ada", "p2": "Bora"})");
    EXPECT_EQ(g.custom_player_names.find("TÜRKİYE")->size(), 0u);
    ASSERT_EQ(g.match_history.size(), 1u);
    EXPECT_EQ(g.match_history[0]["home_score"].as_int(), result["home_score"].as_int());
    const std::vector<std::string> drawn = {"default", "gold", "neon", "chrome", "lava", "ice"};
    for (const TeamBall* ball : {match.ball1, match.ball2})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), ball->ball_skin), drawn.end()) << ball->ball_skin;
}

// One team on both sides, named so or reached by a fallback: each goal still goes to the
// stars of the side that scored it, in the result and in its summary.
TEST(AutomationRunnerTest, EachSideScoresWithItsOwnStarsWhateverTheTeams) {
    struct Case {
        const char* name;
        const char* teams;
        const char* home;
        const char* away;
    };
    const Case cases[] = {
        {"one team twice", R"("home_team":"FENER FK","away_team":"FENER FK")", "FENER FK", "FENER FK"},
        {"an unknown away team", R"("home_team":"FENER FK","away_team":"NOWHERE FC")", "FENER FK", "GALATA FK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The home and away squads share no name, so a goal credited to the other side's stars is
        // caught even when both sides bear one team name.
        AutomationRun run("{" + std::string(c.teams) + R"(,"home_stars":["Ada","Bora"],"away_stars":["Cem"]})", 13);
        const Value result = run.result();
        EXPECT_EQ(result["home_team"].as_string(), c.home);
        EXPECT_EQ(result["away_team"].as_string(), c.away);
        expect_result_agrees_with_itself(result, {"Ada", "Bora"}, {"Cem"});
        // With no goal on one side, the scorer check for that side would pass without testing
        // anything.
        EXPECT_GE(result["home_score"].as_int(), 1) << "seed 13 should give both sides goals: pick another";
        EXPECT_GE(result["away_score"].as_int(), 1) << "seed 13 should give both sides goals: pick another";
        EXPECT_EQ(run.summary(), summary_for(result, "Match ended normally at Full Time."));
    }
}

TEST(AutomationRunnerTest, NoConfigPlaysTheDefaultPairingWithTheBuiltInStarsAndQuietMenuMusic) {
    // Opened but not run: the checks down to the music look at what opening alone sets up.
    AutomationRun run(std::nullopt, 5, false);
    const std::vector<std::string>& lines = run.log.lines;
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{RULE, "[Zorvan Automation] Starting Match Runner...", RULE}));
    EXPECT_TRUE(lines[3].starts_with("[Zorvan Automation] Pitch instantiated!")) << "no config lines";
    const Global& g = *run.world.g;
    EXPECT_EQ(g.home_team_name, "GALATA FK");
    EXPECT_EQ(g.away_team_name, "FENER FK");
    EXPECT_EQ(g.current_lang, "TR");
    EXPECT_EQ(g.match_duration, 1);
    EXPECT_EQ(g.equipped_hat, "none");
    EXPECT_EQ(g.custom_player_names.find("GALATA FK")->size(), BUILT_IN_HOME.size());
    EXPECT_EQ(g.custom_player_names.find("FENER FK")->size(), BUILT_IN_AWAY.size());
    EXPECT_EQ(g.vol_settings.find("menu_music")->as_real(), 0.0);
    EXPECT_EQ(g.vol_settings.find("collision")->as_real(), 0.05);
    EXPECT_EQ(g.vol_settings.find("music")->as_real(), 1.0);
    EXPECT_EQ(g.vol_settings.find("stadium")->as_real(), 0.65);
    ASSERT_NE(g.bg_music_player, nullptr);
    // Straight after opening, the music would be silent whatever its volume, so the check has to
    // wait.
    run.world.tick(40);  // past the shared state's delayed start of the menu music
    EXPECT_FALSE(g.bg_music_player->is_playing());
}

TEST(AutomationRunnerTest, GoldenGoalEndsTheMatchAtTheFirstGoalSeenFrom18Seconds) {
    struct Case {
        const char* name;
        uint64_t seed;
    } cases[] = {{"goal before 18 s", 5}, {"first goal after 18 s", 11}, {"no goal at all", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutomationRun run(R"({"mode":"golden-goal"})", c.seed);
        const Value result = run.result();
        const MatchScreen& match = run.match();
        const Value& goals = result["goal_events"];
        expect_result_agrees_with_itself(result, BUILT_IN_HOME, BUILT_IN_AWAY);
        EXPECT_EQ(run.summary(), summary_for(result, "Match ended normally at Full Time."));
        EXPECT_EQ(run.world.g->match_history.size(), 1u) << "full time ran and recorded the match";
        const double ticks = result["elapsed_time"].as_real() * 60;
        // Has to come before goals[0] is read. Golden-goal mode does not stretch a goalless match:
        // it ends after its normal ticks, with no golden goal line.
        if (goals.size() == 0) {
            EXPECT_EQ(run.count("[Zorvan Automation] Golden Goal scored! Triggering Full Time..."), 0);
            EXPECT_NEAR(ticks, 2429 + TICKS_PER_MINUTE * (match.added_time_1 + match.added_time_2), 1e-6)
                << "a goalless match plays to its own full time";
            continue;
        }
        EXPECT_EQ(run.count("[Zorvan Automation] Golden Goal scored! Triggering Full Time..."), 1);
        const double first_goal = tick_of(goals[0], match.added_time_1);
        // 18 seconds are 1,080 ticks. A first goal at tick 700 ends play at 1,080, one at tick
        // 1,500 ends it at 1,500; the full-time wait of 132 ticks then brings the elapsed ticks to
        // 1,212 or 1,632.
        const double ended = std::max(18.0 * 60, first_goal);
        EXPECT_NEAR(ticks, ended + AutomationRunner::FULL_TIME_WAIT_TICKS, 1e-6);
        // An early first goal can be followed by others up to tick 1,080, so each goal is held
        // against the end of play, not against the first goal.
        for (size_t i = 0; i < goals.size(); ++i)
            EXPECT_LE(tick_of(goals[i], match.added_time_1), ended + 1e-6) << "no goal after the golden one";
        const bool early = std::string(c.name) == "goal before 18 s";
        ASSERT_EQ(first_goal < 18.0 * 60, early) << "seed " << c.seed << " no longer fits the case: pick another";
    }
}

TEST(AutomationRunnerTest, SafetyLimitAndAnUnwritableResultEndTheRunOrderly) {
    struct Case {
        const char* name;
        std::string config;
        // The limit in seconds times 60: 10 gives 600 and 2.5 gives 150. A negative limit has
        // passed from the start, yet the run still takes one frame to notice it, hence 1.
        double limit_ticks;  // the first frame at or after the limit
        std::string reason;
        bool result_blocked;
    } cases[] = {
        {"limit mid-match", R"({"max_seconds":10})", 600, "Safety timeout reached (10.0s).", false},
        {"fractional limit, golden goal", R"({"max_seconds":2.5,"mode":"golden-goal"})", 150,
         "Safety timeout reached (2.5s).", false},
        {"limit already passed", R"({"max_seconds":-1})", 1, "Safety timeout reached (-1.0s).", false},
        {"result path taken by a folder", R"({"max_seconds":1})", 60, "Safety timeout reached (1.0s).", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<AutomationRun> run;
        // Not run to the end yet: the folder below must be in the way before the runner comes to
        // write its result.
        run.emplace(c.config, 10, false);
        // A folder at the result path blocks the write even for root, whom file permissions would
        // not stop.
        if (c.result_blocked) std::filesystem::create_directories(run->world.file(AUTOMATION_RESULT_PATH));
        ASSERT_TRUE(run->world.run_until_quit(MAX_FRAMES));
        EXPECT_NEAR(run->runner->elapsed_time * 60, c.limit_ticks, 1e-6);
        EXPECT_TRUE(run->world.g->match_history.empty()) << "a run cut short records nothing";
        const std::string blocked_line = "[Zorvan Automation] Result file tools/automation_result.json could not be "
                                         "written; quitting without it";
        if (c.result_blocked) {
            EXPECT_EQ(run->world.engine->exit_code(), 1);
            EXPECT_EQ(run->count(blocked_line), 1);
            // The failed write must leave what stood at the path alone. There is no result text to
            // parse in this case, so the remaining checks are skipped.
            EXPECT_TRUE(std::filesystem::is_directory(run->world.file(AUTOMATION_RESULT_PATH)));
            continue;
        }
        EXPECT_EQ(run->world.engine->exit_code(), 0);
        EXPECT_EQ(run->count(blocked_line), 0);
        const Value result = run->result();
        // A run cut short must still write a result whose events add up to the score it reports.
        expect_result_agrees_with_itself(result, BUILT_IN_HOME, BUILT_IN_AWAY);
        EXPECT_EQ(run->summary(), summary_for(result, c.reason));
        // Also held against the match itself, since a goal missing from both the events and the
        // totals would pass the check above.
        EXPECT_EQ(result["home_score"].as_int(), run->match().score1);
        EXPECT_EQ(result["away_score"].as_int(), run->match().score2);
        EXPECT_DOUBLE_EQ(result["elapsed_time"].as_real(), run->runner->elapsed_time);
    }
}

}  // namespace
}  // namespace zf::test
