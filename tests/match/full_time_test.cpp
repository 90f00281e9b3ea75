// Full time (record, achievements, report), the replay dialog and leaving the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/data/json.h"
#include "match_world.h"
#include "support/file_writes.h"
#include "support/http_test_server.h"

namespace zf::test {
namespace {

// Drives a real match screen to its end and checks what follows: the record and save files, the
// report sent over HTTP, the replay dialog and the way out. SetUp leaves the match a few ticks
// into play. force_full_time then sets the final state directly, and the ticks after it do the
// work, so a test must tick before it looks for results. Buttons are pressed through tap, which
// sends pointer events through the engine, so whatever covers a button takes the touch.
class FullTimeTest : public ::testing::Test {
protected:
    MatchWorld world;
    MatchScreen* match = nullptr;

    void SetUp() override {
        match = world.open_match();
        // The five extra ticks put the match into running play, past the wait before kick-off.
        world.tick(TICKS_BEFORE_PLAY + 5);
    }
    // Ends the match at once with a score, the way the automation runner forces it.
    void force_full_time(int home, int away) {
        // The scores are written directly, so no goal events arise and no side is marked as having
        // trailed.
        match->score1 = home;
        match->score2 = away;
        match->state = MatchState::FULLTIME;
        // Full time counts its ticks from zero here; the 121st brings the restart button.
        match->end_match_timer = 0;
    }
    bool unlocked(std::string_view key) const {
        const auto& keys = world.g->unlocked_achievements;
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // Frames until cond holds, for at most two seconds of wall time (HTTP runs beside us).
    bool wait_for(const std::function<bool()>& cond) {
        // The limit is in wall time because the server answers in real time. The number of ticks
        // run meanwhile varies, so nothing that depends on an exact tick should follow a wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            // The tick comes before the test of the condition, so what this frame changed is
            // already seen.
            world.tick();
            if (cond()) return true;
        }
        return false;
    }
    void tap(Control* control) {
        // The point is taken from the current layout, so the control must have been laid out
        // before the tap.
        const Vec2 at = control->global_rect().center();
        world.engine->push_event(InputEvent::pointer_down(at));
        world.engine->push_event(InputEvent::pointer_up(at));
        // One tick handles both events and also moves the match on by a frame, which tests that
        // count ticks must allow for.
        world.tick();
    }
    // Looked up afresh on every call, so a closed dialog gives null and not a stale pointer.
    Control* dialog() const { return match->main_ui_layer->get_node_as<Control>("ReplayDialog"); }
    Button* dialog_button(const char* name) const {
        Control* d = dialog();
        // The path follows the dialog's node tree, so renaming or moving one of these nodes breaks
        // the lookup.
        return d ? d->get_node_as<Button>(std::string("Centre/Panel/Content/Answers/") + name) : nullptr;
    }
    // Full time, the restart button and the open dialog, settled.
    void open_replay_dialog() {
        force_full_time(1, 0);
        // The restart button shows from the 121st tick on; one tick fewer and the tap would have
        // nothing to hit.
        world.tick(121);
        ASSERT_TRUE(match->restart_btn->visible());
        tap(match->restart_btn.get());
        world.tick(20);
        ASSERT_NE(dialog(), nullptr);
    }
};

TEST_F(FullTimeTest, ForcedFullTimeRecordsTheMatchOnTheNextTick) {
    const size_t before = world.g->match_history.size();
    // Every count differs from its counterpart on the other side, so none can stand in for another.
    match->yellow_cards_1 = 2;
    match->yellow_cards_2 = 1;
    match->red_cards_2 = 1;
    force_full_time(3, 0);
    // Forcing the state alone records nothing; the next tick does.
    EXPECT_EQ(world.g->match_history.size(), before);
    world.tick();
    ASSERT_EQ(world.g->match_history.size(), before + 1);
    const ValueMap& record = *world.g->match_history.back().if_map();
    std::vector<std::string> keys;
    // The keys are collected by themselves so that their order is checked as well as their values.
    for (const auto& entry : record) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"home", "away", "home_score", "away_score", "home_yellow", "home_red",
                                              "away_yellow", "away_red"}));
    const ValueMap expected{{"home", world.g->home_team_name}, {"away", world.g->away_team_name},
                            {"home_score", 3},                  {"away_score", 0},
                            {"home_yellow", 2},                 {"home_red", 0},
                            {"away_yellow", 1},                 {"away_red", 1}};
    EXPECT_EQ(record, expected);
    // A literal name, and two names that differ, so that empty or swapped names in the record
    // cannot pass the comparison above.
    EXPECT_EQ(record.find("home")->as_string(), "GALATA FK");
    EXPECT_NE(world.g->home_team_name, world.g->away_team_name);
    EXPECT_TRUE(world.g->came_from_completed_match);
    EXPECT_TRUE(files_exists("stats.json"));
    // A 3-0 win meets three conditions at once: a victory, no goal conceded and three goals
    // scored. Five goals are out of reach.
    EXPECT_TRUE(unlocked("FIRST_WIN"));
    EXPECT_TRUE(unlocked("CLEAN_SHEET"));
    EXPECT_TRUE(unlocked("HAT_TRICK"));
    EXPECT_FALSE(unlocked("FIVE_GOALS"));
    // The match stays at full time for these ticks, so a record made per tick would show up as
    // extra entries.
    world.tick(300);
    EXPECT_EQ(world.g->match_history.size(), before + 1) << "recorded once";
}

TEST_F(FullTimeTest, FullTimeWritesEachSaveFileOnceWithAllOfTheMatch) {
    Global& g = *world.g;
    g.login_method = "guest";
    g.daily_date = "2000-01-01";  // the match ends on a new day: the reset is part of it
    // The watch starts after the match was set up, so earlier saves do not count.
    FolderWrites writes(world.user.path());
    ASSERT_TRUE(writes.watching());
    force_full_time(3, 0);
    world.tick();
    // Runs past the tick that shows the restart button, so a second, later save would be counted
    // too.
    world.tick(130);
    EXPECT_EQ(writes.take("progression.json"), 1);
    EXPECT_EQ(writes.take("stats.json"), 1);

    const std::optional<std::string> progression = files_read_text("progression.json");
    const std::optional<std::string> history = files_read_text("stats.json");
    ASSERT_TRUE(progression && history);
    // The progression file is wrapped: its payload is a string that holds JSON itself and needs a
    // second parse. The history file is plain JSON.
    const Value stored = json_parse(json_parse(*progression).value["payload"].as_string()).value;
    // The file holds the date as it stands after the reset, so the save came after the reset and
    // not before it.
    EXPECT_EQ(stored["daily_date"], g.daily_date);
    EXPECT_EQ(stored["daily_quests"], Value(g.daily_quests));
    EXPECT_EQ(stored["matches_played_since_prompt"], 1);
    EXPECT_EQ(stored["unlocked_achievements"].size(), 3u);  // first win, clean sheet, hat-trick
    EXPECT_EQ(json_parse(*history).value, Value(g.match_history));
}

TEST_F(FullTimeTest, GoallessDrawEarnsOnlyTheTenthMatch) {
    // Nine earlier matches, so the one ending now is the tenth.
    for (int i = 0; i < 9; ++i) world.g->match_history.push_back(ValueMap{{"home", "A"}, {"away", "B"}});
    force_full_time(0, 0);
    world.tick();
    // The whole list is compared: a 0-0 keeps the goal clean but must not earn the clean sheet,
    // nor a win.
    EXPECT_EQ(world.g->unlocked_achievements, std::vector<std::string>{"TEN_MATCHES"});
}

TEST_F(FullTimeTest, FavouriteWinningAwayIsAChampion) {
    // This is the away side's name, so the 1-2 below is a win for the favourite.
    world.g->favorite_team = "FENER FK";
    force_full_time(1, 2);
    world.tick();
    EXPECT_TRUE(unlocked("FAVORITE_CHAMPION"));
}

TEST_F(FullTimeTest, RestartButtonAppearsOnThe121stFullTimeTick) {
    force_full_time(1, 1);
    world.tick(120);
    EXPECT_FALSE(match->restart_btn->visible());
    world.tick();
    EXPECT_TRUE(match->restart_btn->visible());
}

TEST_F(FullTimeTest, MatchReportIsAnEmptyPostThatFreesItself) {
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{200, "ok", {}, false}; });
    // Port 0 means the server did not start, and the waits below would then fail for the wrong
    // reason.
    ASSERT_NE(server.port(), 0);
    // Set before full time, since the report goes out to the address in force at that moment.
    match->score_service_url = server.url("");
    force_full_time(2, 1);
    ASSERT_TRUE(wait_for([&] { return server.received().size() == 1; }));
    const ReceivedHttpRequest request = server.received()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/report_match.php");
    EXPECT_TRUE(request.body.empty());
    const auto agent = std::find_if(request.headers.begin(), request.headers.end(),
                                    [](const auto& h) { return h.first == "User-Agent"; });
    ASSERT_NE(agent, request.headers.end());
    EXPECT_EQ(agent->second, "ZorvanFutbolApp/1.0");
    // The request lives as a child of the match and has to remove itself once the answer is in.
    EXPECT_TRUE(wait_for([&] { return match->find_child("MatchReport") == nullptr; }));
}

TEST_F(FullTimeTest, ReportMeetingAnEndlessAnswerIsStoppedAndSentOnce) {
    LogCapture log;
    // The reply has no end, so waiting for a complete body would hold the request open until its
    // time-out.
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{.status = 200, .endless_body = true}; });
    ASSERT_NE(server.port(), 0);
    match->score_service_url = server.url("");
    force_full_time(1, 1);
    ASSERT_TRUE(wait_for([&] { return server.received().size() == 1; }));
    // Within two seconds, well before the report's five-second time-out.
    EXPECT_TRUE(wait_for([&] { return match->find_child("MatchReport") == nullptr; }));
    // Just the start of the line is compared, as the rest of it is not part of what this test
    // fixes.
    EXPECT_TRUE(log.has_line_starting("[Http] POST " + server.url("/api/report_match.php") + ": the answer passed"));
    world.tick(200);
    EXPECT_EQ(server.received().size(), 1u) << "one report for the full time, however long it lasts";
}

TEST_F(FullTimeTest, UnansweredReportIsDroppedQuietly) {
    // A port with no listener behind it stands for a service that is down.
    match->score_service_url = "http://127.0.0.1:" + std::to_string(closed_local_port());
    force_full_time(0, 1);
    world.tick();
    EXPECT_TRUE(wait_for([&] { return match->find_child("MatchReport") == nullptr; }));
    // The failed report leaves the match where it was, at full time.
    EXPECT_EQ(match->state, MatchState::FULLTIME);
}

TEST_F(FullTimeTest, WithoutAScoreServiceTheReportIsSkippedWithALine) {
    LogCapture log;
    // An empty address switches the report off: one line in the log and no request node.
    match->score_service_url.clear();
    force_full_time(0, 1);
    world.tick();
    EXPECT_TRUE(log.has("[Match] no score service address set: match report skipped"));
    EXPECT_EQ(match->find_child("MatchReport"), nullptr);
}

// --- Replay ----------------------------------------------------------------------------------

TEST_F(FullTimeTest, ReplayDialogSpeaksTheMatchLanguage) {
    // The last row uses a code with no texts of its own and expects the Turkish ones as the
    // fallback.
    struct Case {
        const char* lang;
        const char* question;
        const char* no;
        const char* yes;
    } cases[] = {
        {"ITA", "Sei sicuro di voler rigiocare la stessa partita?", "NO", "SÌ"},
        {"ENG", "Are you sure you want to replay the exact same match?", "NO", "YES"},
        {"xx", "Aynı maçı tekrar oynatmak istediğinize emin misiniz?", "HAYIR", "EVET"},
    };
    for (const Case& c : cases) {
        world.g->current_lang = c.lang;
        // The handler is called directly, so the dialog opens without full time or a visible
        // button.
        match->_on_restart_pressed();
        Control* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->get_node_as<Label>("Centre/Panel/Content/Question")->text(), c.question);
        EXPECT_EQ(dialog_button("NoButton")->text(), c.no);
        EXPECT_EQ(dialog_button("YesButton")->text(), c.yes);
        d->queue_free();
        // queue_free defers the removal, so a tick has to pass; otherwise the next round could
        // find this dialog, still in the old language.
        world.tick();
    }
}

TEST_F(FullTimeTest, NoClosesTheDialogAndLeavesTheFinishedMatch) {
    open_replay_dialog();
    tap(dialog_button("NoButton"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(match->state, MatchState::FULLTIME);
    EXPECT_TRUE(match->restart_btn->visible());
    EXPECT_EQ(match->score1, 1);
}

TEST_F(FullTimeTest, YesReplaysThePairingWithoutTheIntroAfterTheDailyReset) {
    open_replay_dialog();
    // Pausing, an old date and a goal leave state behind that the replay has to clear or renew.
    match->_toggle_pause();
    world.g->daily_date = "2000-01-01";
    match->trigger_goal(*match->ball2, 2);
    tap(dialog_button("YesButton"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(world.g->daily_date, "2000-01-01") << "the daily reset ran";
    EXPECT_EQ(match->state, MatchState::FIRST_HALF);
    EXPECT_FALSE(match->is_paused);
    // The replay must lift the pause completely, including the engine's time scale.
    EXPECT_EQ(world.engine->time_scale(), 1.0);
    EXPECT_EQ(match->score1, 0);
    EXPECT_EQ(match->score2, 0);
    EXPECT_TRUE(match->goal_events.empty());
    EXPECT_FALSE(match->team1_trailed);
    EXPECT_FALSE(match->goal_rotating);
    EXPECT_EQ(match->s1_lbl->text(), "0");
    EXPECT_EQ(match->time_lbl->text(), "0'");
    EXPECT_FALSE(match->restart_btn->visible());
    // A first opening shows the intro; the replay goes straight to the short start delay.
    EXPECT_FALSE(match->intro_overlay->visible());
    EXPECT_FALSE(match->stadium_player->is_playing());
    EXPECT_EQ(match->start_delay_timer, 30 - 1) << "the tap's own frame already ticked once";

    const size_t records = world.g->match_history.size();
    world.tick_until([&] { return match->state == MatchState::FULLTIME; });
    // The match reaches full time in one tick and is recorded in the next, hence one more.
    world.tick();
    EXPECT_EQ(world.g->match_history.size(), records + 1) << "the replay is recorded as a new match";
}

TEST_F(FullTimeTest, BackRequestUnderTheDialogTogglesThePauseAndKeepsTheDialog) {
    open_replay_dialog();
    world.engine->push_event(InputEvent::back());
    world.tick();
    // The back request goes to the match and not to the dialog, which stays open.
    EXPECT_TRUE(match->is_paused);
    EXPECT_NE(dialog(), nullptr);
}

// --- Leaving ---------------------------------------------------------------------------------

TEST_F(FullTimeTest, LeavingBeforeFullTimeRecordsNothingAndStopsTheMatch) {
    const size_t records = world.g->match_history.size();
    match->_toggle_pause();
    tap(match->abandon_btn.get());  // input still flows while paused
    EXPECT_TRUE(match->abandon_btn->disabled());
    // Leaving restores the engine's normal speed, which would otherwise stay paused for the next
    // screen.
    EXPECT_EQ(world.engine->time_scale(), 1.0);
    EXPECT_EQ(match->ball1->velocity, (Vec2{0, 0}));
    EXPECT_FALSE(match->is_tick_processing());
    EXPECT_FALSE(match->stadium_player->is_playing());
    EXPECT_NE(world.g->find_child("_loading_canvas"), nullptr) << "the change goes behind the loading card";
    // Long enough for a match that still ticked to show it; no record may appear.
    world.tick(200);
    EXPECT_EQ(world.g->match_history.size(), records);
    EXPECT_FALSE(world.g->came_from_completed_match);
}

TEST_F(FullTimeTest, LeavingAtFullTimeTellsTheMenuAMatchWasCompleted) {
    force_full_time(2, 2);
    world.tick(130);
    // Recording the match already set this flag. It is cleared so that the check below shows
    // leaving sets it as well.
    world.g->came_from_completed_match = false;
    tap(match->abandon_btn.get());
    EXPECT_TRUE(world.g->came_from_completed_match);
}

TEST_F(FullTimeTest, IntroOverlayTakesTheTouchesMeantForTheButtons) {
    // A newly opened match is still in its intro, unlike the one from SetUp, which is already
    // playing.
    MatchScreen* fresh = world.open_match();
    world.tick(10);
    tap(fresh->abandon_btn.get());
    tap(fresh->pause_btn.get());
    EXPECT_FALSE(fresh->abandon_btn->disabled());
    EXPECT_FALSE(fresh->is_paused);
    // With the ten ticks above this outlasts the intro, and the same tap now reaches the button.
    world.tick(60);
    tap(fresh->pause_btn.get());
    EXPECT_TRUE(fresh->is_paused) << "once the intro is over the button works";
}

}  // namespace
}  // namespace zf::test
