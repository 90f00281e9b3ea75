// Request nodes: completion on the main thread, self-freeing, abandoned with their owner.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/platform/http_node.h"
#include "support/http_test_server.h"

namespace zf {
namespace {

// Steps frames (polling the shared client) until cond holds or two seconds pass.
bool run_until(Engine& engine, const std::function<bool()>& cond) {
    // The bound is measured on the steady clock, so a change of the system time can neither cut
    // the wait short nor stretch it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        http_client().poll();
        engine.step_frame();
        // The condition is tested only after a poll and a frame, so even one that already holds
        // costs one of each.
        if (cond()) return true;
    }
    return false;
}

TEST(HttpRequestNode, CompletesThenFreesItself) {
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{201, "made", {}, false}; });
    Engine engine;
    auto* req = engine.root().make_child<HttpRequestNode>();
    // The node frees itself, which would leave req dangling, so the wait below asks the handle and
    // never the raw pointer.
    Handle<HttpRequestNode> handle(req);
    req->free_on_complete = true;
    req->request.method = HttpMethod::post;
    req->request.url = server.url("/api/report_match.php");
    req->request.timeout_seconds = 5;
    int status = -1;
    std::string body;
    // Status and body are copied into locals because they are checked after the node is gone.
    req->completed.connect([&](int s, const std::string& b) { status = s; body = b; });
    ASSERT_TRUE(req->start());
    ASSERT_TRUE(run_until(engine, [&] { return !handle.alive(); }));
    EXPECT_EQ(status, 201);
    EXPECT_EQ(body, "made");
}

TEST(HttpRequestNode, FreedOwnerAbandonsTheRequest) {
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{200, "late", {}, false}; });
    Engine engine;
    auto* screen = engine.root().make_child<Node>("screen");
    auto* req = screen->make_child<HttpRequestNode>();
    req->request.url = server.url("/slow");
    bool called = false;
    req->completed.connect([&](int, const std::string&) { called = true; });
    ASSERT_TRUE(req->start());
    // The parent is queued, not the request node, so the request must be abandoned through its
    // owner's removal.
    screen->queue_free();
    engine.step_frame();
    // run_until polls once before it tests the count, so a completion that wrongly survived has a
    // chance to set called.
    run_until(engine, [&] { return http_client().requests_in_progress() == 0; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace zf
