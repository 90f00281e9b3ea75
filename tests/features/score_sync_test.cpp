// The web score sync against a local server: the request as sent, and every way it fails.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/platform/http_node.h"
#include "features/score_sync.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"

namespace zf {
namespace {

// Sends a score with send_score_sync to a server on this machine and checks the request received,
// the outcome reported, the log and the lifetime of the request node. The callback stores its
// result in outcome and counts it in reports, while wait_for_outcome drives the HTTP client and
// the engine until a result is there. A test that syncs more than once must reset outcome before
// it waits, because a result left over ends the wait at once. Addresses that cannot be used are
// reported within the call, with no frame run.
class ScoreSyncTest : public ::testing::Test {
protected:
    Engine engine;
    // Empty until the callback runs, which keeps "not reported yet" apart from "reported as
    // failed".
    std::optional<bool> outcome;
    int reports = 0;

    // The quotes and the Turkish letters are there to test JSON escaping and UTF-8 in the body and
    // in the log.
    const ScoreSyncEntry entry{"Ali \"10\" Yıldızı", "GALATA FK", 12, "0123456789abcdef0123456789abcdef"};

    void sync(const std::string& url, double timeout = SCORE_SYNC_TIMEOUT_SECONDS) {
        send_score_sync(
            engine.root(), url, entry,
            [this](bool synced) {
                outcome = synced;
                ++reports;
            },
            timeout);
    }
    // Frames until the sync has reported, for at most three seconds of wall time.
    bool wait_for_outcome() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!outcome && std::chrono::steady_clock::now() < deadline) {
            // No main loop runs in a test, so the HTTP client and the engine's frames both have to
            // be driven from here.
            http_client().poll();
            engine.step_frame();
        }
        engine.step_frame();  // the finished request frees itself
        return outcome.has_value();
    }
    Node* request_node() { return engine.root().find_child("ScoreSync"); }
};

TEST_F(ScoreSyncTest, PostsTheBodyAndHeadersAsTheServiceExpects) {
    test::LogCapture capture;
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{200, "ignored", {}, false}; });
    ASSERT_NE(server.port(), 0);
    // Only the base address is given; the sync adds the path checked below.
    sync(server.url(""));
    // Looked up before a frame runs, while the request is sure to be unfinished and its node still
    // in the tree.
    auto* node = dynamic_cast<HttpRequestNode*>(request_node());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->request.timeout_seconds, 10.0);
    ASSERT_TRUE(wait_for_outcome());
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(request_node(), nullptr) << "the request frees itself once it has completed";

    ASSERT_EQ(server.received().size(), 1u);
    const ReceivedHttpRequest request = server.received()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/sync_score.php");
    // The keys are in alphabetical order, goals is a bare number, the quotes are escaped and the
    // Turkish letters go out as plain UTF-8.
    EXPECT_EQ(request.body, R"({"device_id":"0123456789abcdef0123456789abcdef","goals":12,)"
                            R"("player_name":"Ali \"10\" Yıldızı","team_name":"GALATA FK"})");
    // Keeps just the two headers checked here, since an HTTP client adds others of its own, such
    // as Host.
    std::vector<std::pair<std::string, std::string>> ours;
    for (const auto& header : request.headers)
        if (header.first == "Content-Type" || header.first == "User-Agent") ours.push_back(header);
    EXPECT_EQ(ours, (TestHeaders{{"Content-Type", "application/json"}, {"User-Agent", "ZorvanFutbol-Android/1.1.1"}}));
    EXPECT_TRUE(
        capture.has("[LeaderboardSync] Web leaderboard synced successfully: Ali \"10\" Yıldızı (GALATA FK): 12"));
}

TEST_F(ScoreSyncTest, EveryAnswerButTwoHundredIsAFailure) {
    // Only 200 counts as success, so even 201 fails. Where no status arrives in time, 0 is logged:
    // the last case answers after 1.5 s, but its sync gives up after 0.4 s.
    struct Case {
        const char* what;
        int reply_status;      // 0: nothing listens
        double delay_seconds;  // before the server answers
        int logged_status;
    } cases[] = {
        {"created", 201, 0, 201},
        {"server error", 500, 0, 500},
        {"no answer", 0, 0, 0},
        {"an answer after the time-out", 200, 1.5, 0},
    };
    for (const Case& c : cases) {
        // The result of the case before would otherwise satisfy wait_for_outcome without a frame
        // being run.
        outcome.reset();
        reports = 0;
        test::LogCapture capture;
        HttpTestServer server([c](const ReceivedHttpRequest&) {
            std::this_thread::sleep_for(std::chrono::duration<double>(c.delay_seconds));
            return TestHttpReply{c.reply_status, "", {}, false};
        });
        // A reply status of 0 sends the sync to a closed port, so the connection fails and the
        // server above is never asked.
        const std::string url =
            c.reply_status ? server.url("") : "http://127.0.0.1:" + std::to_string(closed_local_port());
        sync(url, 0.4);
        ASSERT_TRUE(wait_for_outcome()) << c.what;
        EXPECT_EQ(outcome, false) << c.what;
        EXPECT_EQ(reports, 1) << c.what;
        EXPECT_TRUE(capture.has("[LeaderboardSync] Sync failed with response_code: " + std::to_string(c.logged_status)))
            << c.what;
    }
}

TEST_F(ScoreSyncTest, UnderWayFromTheSendUntilTheAnswerOrTheTimeOut) {
    // With a time-out of 0.6 s, the answer after 0.3 s arrives in time, while the second case can
    // end only by the time-out.
    struct Case {
        const char* what;
        TestHttpReply reply;
    } cases[] = {
        {"a late answer", {.status = 200, .delay_seconds = 0.3}},
        {"no answer before the time-out", {.never_answer = true}},
    };
    test::LogCapture capture;
    for (const Case& c : cases) {
        outcome.reset();
        HttpTestServer server([&c](const ReceivedHttpRequest&) { return c.reply; });
        // In the second round this also shows that the first sync left nothing under way.
        EXPECT_FALSE(score_sync_under_way(engine.root())) << c.what;
        sync(server.url(""), 0.6);
        EXPECT_TRUE(score_sync_under_way(engine.root())) << c.what;
        ASSERT_TRUE(wait_for_outcome()) << c.what;
        EXPECT_FALSE(score_sync_under_way(engine.root())) << c.what;
    }
    // No wait is needed, as this sync fails inside the call.
    sync("");
    EXPECT_FALSE(score_sync_under_way(engine.root())) << "a sync that cannot start";
}

TEST_F(ScoreSyncTest, ASyncThatCannotStartIsReportedAtOnce) {
    // An empty address and a scheme other than HTTP: neither can be requested.
    for (const char* url : {"", "ftp://127.0.0.1"}) {
        outcome.reset();
        test::LogCapture capture;
        sync(url);
        // No frame or poll has run since the send, so the callback must have been called inside
        // it.
        EXPECT_EQ(outcome, false) << "before send_score_sync returns, for \"" << url << "\"";
        EXPECT_TRUE(capture.has_line_starting("[LeaderboardSync] Sync could not start: ")) << url;
        engine.step_frame();
        EXPECT_EQ(request_node(), nullptr) << url;
    }
}

TEST_F(ScoreSyncTest, NameFallsBackFromPlayerToCaptainToTheTeamsStar) {
    // Names are trimmed, and one made only of blanks counts as missing. The captain "Kaptan" is
    // passed over as if no name were set, so the team's name with "Yıldızı" is sent.
    struct Case {
        const char* player;
        const char* captain;
        const char* sent;
    } cases[] = {
        {"  Deniz ", "Arda", "Deniz"},
        {" \t", " Arda ", "Arda"},
        {"", "Kaptan", "GALATA FK Yıldızı"},
        {"", "  ", "GALATA FK Yıldızı"},
    };
    for (const Case& c : cases) EXPECT_EQ(score_sync_player_name(c.player, c.captain, "GALATA FK"), c.sent);
}

}  // namespace
}  // namespace zf
