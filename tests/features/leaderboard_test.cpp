// The leaderboard overlay: its scorecard, the sync button against a local score service,
// the web leaderboard link and closing.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/device.h"
#include "feature_world.h"
#include "support/fake_services.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/match_records.h"

namespace zf::test {
namespace {

// Runs the overlay inside a whole headless menu. The fixture opens that menu and swaps the
// game-services client for a recording double; a test then sets the shared state, opens the
// overlay and taps its buttons. Tests that sync first point score_service_url at a server of their
// own. Outcomes are read from the requests received, the recorded calls, the log and the labels on
// screen. Replies come over real HTTP while virtual frames run, so tests wait with frames_until
// for a log line or a request count instead of a fixed number of frames.
constexpr const char* FAILED = "Could not synchronize score. Please check your internet connection.";
// Path from the menu node down to the column; the closing slash lets callers append a child path
// directly.
constexpr const char* CONTENT = "LeaderboardOverlay/Centre/Panel/Column/";

class LeaderboardTest : public ::testing::Test {
protected:
    MenuWorld world;
    MainMenu* menu = nullptr;
    // Filled by the double, so comparing the whole vector also catches a repeated submission.
    std::vector<std::string> service_calls;
    LogCapture log;

    void SetUp() override {
        poll_http_in_frames(world);
        menu = world.open_menu();
        ASSERT_NE(menu, nullptr);
        world.g->current_lang = "ENG";
        world.g->play_games_leaderboards_client = std::make_unique<FakeLeaderboardsClient>(service_calls);
    }
    // A tap aims at the centre of a control's rectangle, so the new overlay gets a frame before
    // anything is pressed. Set the state the scorecard should show before calling this, as the
    // card is not refilled later.
    void open() {
        menu->_open_leaderboard();
        world.frames();
    }
    // Null once the overlay has been closed.
    Control* overlay() const { return menu->get_node_as<Control>("LeaderboardOverlay"); }
    Button* global_button(const std::string& name) const {
        return menu->get_node_as<Button>(std::string(CONTENT) + "GlobalCard/Column/" + name);
    }
    Label* scorecard(const std::string& name) const {
        return menu->get_node_as<Label>(std::string(CONTENT) + "Scorecard/Column/Row/" + name);
    }
    // Searches from the menu down, not just inside the overlay's panel.
    bool shows(const std::string& text) const { return label_with_text(*menu, text) != nullptr; }
};

TEST_F(LeaderboardTest, SyncPostsTheRecountedGoalsUnderTheTeamsStar) {
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{200, "", {}, false}; });
    menu->score_service_url = server.url("");
    Global& g = *world.g;
    g.favorite_team = "GALATA FK";
    g.favorite_team_goals_scored = 99;  // stale: the sync counts again
    // The team scores 3 in the first match and 2 in the second, where its name differs only in
    // case; the 4-4 match is between others. The sync must therefore send 3 + 2 = 5, not the
    // stored 99.
    g.match_history = {match_record("GALATA FK", "B", 3, 0), match_record("C", "galata fk", 1, 2),
                       match_record("D", "E", 4, 4)};
    open();
    EXPECT_EQ(scorecard("Goals")->text(), "99 Goals") << "the card shows the total as it was on opening";

    world.tap(global_button("SyncButton"));
    ASSERT_TRUE(frames_until(world, [&] { return log.has_line_starting("[LeaderboardSync] Web"); }));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body,
              R"({"device_id":")" + device_id() +
                  R"(","goals":5,"player_name":"GALATA FK Yıldızı","team_name":"GALATA FK"})");
    EXPECT_EQ(service_calls, std::vector<std::string>{"submit_score  5"}) << "the game-services leaderboard first";
    EXPECT_TRUE(log.has("[LeaderboardSync] Web leaderboard synced successfully: GALATA FK Yıldızı (GALATA FK): 5"));
    EXPECT_TRUE(shows("Score successfully synchronized! (5 Goals)"));
    EXPECT_EQ(scorecard("Goals")->text(), "99 Goals") << "the open card is not refilled";
    // The recount is written back to the shared state even though the open card keeps its old
    // text.
    EXPECT_EQ(g.favorite_team_goals_scored, 5);
}

// With neither name set, the test above expects the team name with a suffix. Here the captain's
// name replaces that, and the player's own name then wins over the captain's; both are sent
// without their surrounding spaces.
TEST_F(LeaderboardTest, PlayerOrCaptainNameIsSentWhenThereIsOne) {
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{200, "", {}, false}; });
    menu->score_service_url = server.url("");
    Global& g = *world.g;
    g.favorite_team = "FENER FK";
    g.custom_player_names.set("FENER FK", ValueMap{{"10", "  Arda "}});
    open();
    world.tap(global_button("SyncButton"));
    ASSERT_TRUE(frames_until(world, [&] { return log.has_line_starting("[LeaderboardSync] Web"); }));
    // The captain's name stays set and the overlay stays open, so the second body shows both the
    // precedence and that the name is read at each press.
    g.player_name = " Deniz ";
    world.tap(global_button("SyncButton"));
    // Waits on the request count because the first sync's log line is still captured and would
    // satisfy the prefix check at once.
    ASSERT_TRUE(frames_until(world, [&] { return server.received().size() == 2; })) << "each press sends its own";
    EXPECT_NE(server.received()[0].body.find(R"("player_name":"Arda")"), std::string::npos);
    EXPECT_NE(server.received()[1].body.find(R"("player_name":"Deniz")"), std::string::npos);
}

TEST_F(LeaderboardTest, PressesWhileASyncWaitsForItsAnswerSendNothing) {
    constexpr double ANSWER_DELAY_SECONDS = 2.0;
    HttpTestServer server([](const ReceivedHttpRequest&) {
        return TestHttpReply{.status = 200, .delay_seconds = ANSWER_DELAY_SECONDS};
    });
    menu->score_service_url = server.url("");
    world.g->favorite_team = "GALATA FK";
    open();
    const auto first_press = std::chrono::steady_clock::now();
    for (int press = 0; press < 20; ++press) world.tap(global_button("SyncButton"));
    // The server's delay runs in real time while the frames are virtual, so the wall clock has to
    // confirm that all 20 presses fell before the answer.
    ASSERT_LT(std::chrono::steady_clock::now() - first_press, std::chrono::duration<double>(ANSWER_DELAY_SECONDS))
        << "the presses took longer than the answer: the test shows nothing";
    ASSERT_TRUE(frames_until(world, [&] { return log.has_line_starting("[LeaderboardSync] Web"); }));
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(service_calls.size(), 1u) << "nor is the game-services leaderboard sent the score again";
    EXPECT_TRUE(log.has("[LeaderboardSync] A sync is under way: this press sends nothing"));

    world.seconds(3);  // the toast goes
    world.tap(global_button("SyncButton"));
    EXPECT_TRUE(frames_until(world, [&] { return server.received().size() == 2; })) << "after the answer a press works";
}

TEST_F(LeaderboardTest, WithoutAFavouriteNothingIsSent) {
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{200, "", {}, false}; });
    menu->score_service_url = server.url("");
    world.g->favorite_team_goals_scored = 7;
    // The card falls back to the home team when there is no favourite, but the sync must not.
    world.g->home_team_name = "FENER FK";
    open();
    EXPECT_EQ(scorecard("Who")->text(), "Kaptan - FENER FK");
    EXPECT_EQ(scorecard("Goals")->text(), "7 Goals");
    world.tap(global_button("SyncButton"));
    // There is no event to wait for when nothing is sent; these frames give a mistaken request
    // time to show up.
    world.frames(10);
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(service_calls.empty());
    EXPECT_TRUE(shows("Please select a favorite team before synchronizing!"));
}

// Only the reply code decides the outcome here: 201 counts as a failure although it is a 2xx
// status, and 0 stands for a connection that got no answer.
TEST_F(LeaderboardTest, FailedSyncsAreLoggedWithTheirStatus) {
    struct Case {
        const char* what;
        int status;  // 0: nothing listens
        const char* line;
    } cases[] = {
        {"created", 201, "[LeaderboardSync] Sync failed with response_code: 201"},
        {"no answer", 0, "[LeaderboardSync] Sync failed with response_code: 0"},
    };
    world.g->favorite_team = "GALATA FK";
    open();
    for (const Case& c : cases) {
        HttpTestServer server([&c](const ReceivedHttpRequest&) { return TestHttpReply{c.status, "", {}, false}; });
        // For status 0 the address names a closed port, so the server created above stays idle.
        menu->score_service_url = c.status ? server.url("") : "http://127.0.0.1:" + std::to_string(closed_local_port());
        world.tap(global_button("SyncButton"));
        EXPECT_TRUE(frames_until(world, [&] { return log.has(c.line); })) << c.what;
        EXPECT_TRUE(shows(FAILED)) << c.what;
        // Otherwise the message from this case could still be showing and satisfy the next check
        // for the same text.
        world.seconds(3);  // the toast goes
    }
    // With no address the failure is reported within the tap's own frame, so no waiting is needed.
    menu->score_service_url.clear();
    world.tap(global_button("SyncButton"));
    EXPECT_TRUE(log.has("[LeaderboardSync] Sync could not start: no score service address set"));
    EXPECT_TRUE(shows(FAILED)) << "a sync that cannot start is told too";
}

TEST_F(LeaderboardTest, WebButtonOpensTheStudiosLeaderboardPage) {
    std::vector<std::string> opened;
    // The hook holds a reference to the local vector, so it must be removed before the test
    // returns.
    device_set_open_url_hook([&](const std::string& url) { opened.push_back(url); });
    menu->studio_web_url = "https://studio.example";
    open();
    world.tap(global_button("WebLeaderboardButton"));
    // The overlay is still open, so the second press shows that the address is read when pressed;
    // it must add no entry to the opened list.
    menu->studio_web_url.clear();
    world.tap(global_button("WebLeaderboardButton"));
    device_set_open_url_hook(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://studio.example/liderlik-tablosu/"});
    EXPECT_TRUE(log.has("[Leaderboard] No web leaderboard to open: the studio's web address is not set (build setting ZF_STUDIO_WEB_URL)."));
}

TEST_F(LeaderboardTest, OwnTextsFollowTheLanguageWithTurkishForAnyOther) {
    const std::pair<const char*, const char*> cases[] = {
        {"ITA", "CLASSIFICA GLOBALE ↗"}, {"POR", "TABELA GLOBAL ↗"}, {"xx", "KÜRESEL LİDERLİK TABLOSU ↗"}};
    for (const auto& [lang, web_button] : cases) {
        world.g->current_lang = lang;
        open();
        EXPECT_EQ(global_button("WebLeaderboardButton")->text(), web_button) << lang;
        // The overlay is looked up by name, so the old one must be gone before the next language
        // opens another; the frame carries out the queued removal.
        overlay()->queue_free();
        world.frames();
    }
}

TEST_F(LeaderboardTest, CloseRemovesOnlyTheOverlay) {
    open();
    ASSERT_NE(overlay(), nullptr);
    // The tap's single frame is enough for the overlay to disappear.
    world.tap(menu->get_node_as<Control>(std::string(CONTENT) + "CloseButton"));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(world.engine->current_screen(), menu);
}

}  // namespace
}  // namespace zf::test
