/*
 * Runs HttpClient and HttpRequest against a local test server that picks its answer from the
 * request's path. The tests turn the client over by hand: exchange() starts one request and polls
 * until its completion, while tests with several requests start them first and then call
 * poll_until(). What the client reports is checked against the response, and what it sent against
 * the server's list of received requests. A request that was sent but got no usable answer still
 * completes, with status 0, whereas one that start() refuses does not complete at all.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "platform_test_util.h"
#include "support/http_test_server.h"

namespace zf {
namespace {

// Calls poll() the way the main loop does, until `done` holds or the bound runs out.
bool poll_until(HttpClient& client, const std::function<bool()>& done, double bound_seconds = 10.0) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(bound_seconds);
    // The condition is tested before the clock, so one that already holds returns true without a
    // poll, and one met by the last poll still counts after the bound has passed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        client.poll();
        // The short sleep keeps the loop from spinning on a core while the server works on its
        // answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// "/status/<code>" answers with that code; "/silent" never answers; "/sized/<n>" sends a
// body of n bytes; "/endless" a body without end; anything else echoes the path.
TestHttpReply answer_by_path(const ReceivedHttpRequest& request) {
    const std::string status_prefix = "/status/";
    const std::string sized_prefix = "/sized/";
    if (request.target == "/silent") return {.never_answer = true};
    if (request.target == "/endless") return {.status = 200, .endless_body = true};
    // The rest of the path is the byte count, so "/sized/5" gives "bbbbb". std::stoul throws on
    // text that does not start with a number, so a path with this prefix must carry one.
    if (request.target.starts_with(sized_prefix))
        return {.status = 200, .body = std::string(std::stoul(request.target.substr(sized_prefix.size())), 'b')};
    if (request.target.starts_with(status_prefix)) {
        // For "/status/201" this leaves "201", which gives status 201, the body "answer 201" and
        // the header X-Answer: 201. The code thus shows up in three places that a test can
        // compare.
        std::string code = request.target.substr(status_prefix.size());
        return {.status = std::stoi(code), .body = "answer " + code, .headers = {{"X-Answer", code}}};
    }
    // The echo lets a test with many requests tell which answer belongs to which request.
    return {.status = 200, .body = request.target};
}

// Gives the first header with exactly this name, upper and lower case included. An absent header
// is nullopt, which keeps it apart from one that is present with an empty value.
std::optional<std::string> find_header(const TestHeaders& headers, const std::string& name) {
    for (const auto& [header_name, value] : headers)
        if (header_name == name) return value;
    return std::nullopt;
}

// GoogleTest builds a new fixture for each test, so server.received() starts empty and its counts
// hold for that test alone. The client is declared after the server and is therefore destroyed
// first, while the server still exists.
class HttpClientTest : public ::testing::Test {
protected:
    HttpTestServer server{answer_by_path};
    HttpClient client;

    // A fatal failure in SetUp keeps the test body from running, so no test builds URLs on a port
    // that was never opened.
    void SetUp() override { ASSERT_GT(server.port(), 0); }

    // Sends the request and waits for its completion.
    std::optional<HttpResponse> exchange(HttpRequest& request, double bound_seconds = 10.0) {
        // An empty result means that start() refused or that no completion came within the bound;
        // a failed exchange is a response with status 0 instead. The bound should be longer than
        // the request's own time limit, or the wait may end before the time-out is reported.
        std::optional<HttpResponse> response;
        request.on_complete = [&](const HttpResponse& answer) { response = answer; };
        if (!request.start(client)) return std::nullopt;
        // The outcome of the wait needs no check here, since an unset response already tells the
        // caller that it ran out.
        poll_until(client, [&] { return response.has_value(); }, bound_seconds);
        return response;
    }
};

TEST_F(HttpClientTest, DeliversTheStatusBodyAndHeadersOfEachAnswer) {
    // 500 is in the list because an error status from the server is still an answer: its body and
    // headers must arrive like those of a 200.
    for (int status : {200, 201, 500}) {
        SCOPED_TRACE(status);
        HttpRequest request;
        request.url = server.url("/status/" + std::to_string(status));
        std::optional<HttpResponse> response = exchange(request);
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->status, status);
        EXPECT_EQ(response->body, "answer " + std::to_string(status));
        // The search needs name and value to match together, and lets the server send other
        // headers beside this one.
        EXPECT_NE(std::find(response->headers.begin(), response->headers.end(),
                            HttpHeader{"X-Answer", std::to_string(status)}),
                  response->headers.end());
        EXPECT_FALSE(request.in_progress());
    }
}

TEST_F(HttpClientTest, PostSendsHeadersInTheGivenOrderAndTheBodyByteForByte) {
    std::string body = "{\"player_name\":\"Kaptan Yıldızı\",\"line\":\"a\r\nb\"}";
    // The explicit length of 2 is needed: built from the literal alone, the string would end at
    // the zero byte and add nothing. A body treated as a C string or as valid UTF-8 would be
    // damaged here.
    body += std::string("\0\xff", 2);
    // As 31 is odd, i * 31 runs through all 256 byte values in each 256 steps, so the filler holds
    // every byte and not only printable ones.
    for (int i = 0; body.size() < 300000; ++i) body += static_cast<char>(i * 31);  // past any "Expect" threshold

    HttpRequest request;
    request.method = HttpMethod::post;
    request.url = server.url("/api/sync_score.php");
    request.headers = {{"Content-Type", "application/json"},
                       {"User-Agent", "ZorvanFutbol-Android/1.1.1"},
                       {"X-Trace", "7"}};
    // The request gets a copy, so the local body stays untouched for the comparison with what the
    // server received.
    request.body = body;
    request.timeout_seconds = 10;
    std::optional<HttpResponse> response = exchange(request);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->status, 200);

    std::vector<ReceivedHttpRequest> received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/api/sync_score.php");
    EXPECT_EQ(received[0].body, body);
    // Only the three headers set above are kept, since the client may add others such as Host.
    // Comparing the vectors also checks their order.
    std::vector<std::pair<std::string, std::string>> ours;
    for (const auto& header : received[0].headers)
        if (header.first == "Content-Type" || header.first == "User-Agent" || header.first == "X-Trace")
            ours.push_back(header);
    EXPECT_EQ(ours, (TestHeaders{{"Content-Type", "application/json"},
                                 {"User-Agent", "ZorvanFutbol-Android/1.1.1"},
                                 {"X-Trace", "7"}}));
    // An Expect header would make the client wait for the server's consent before sending a large
    // body.
    EXPECT_FALSE(find_header(received[0].headers, "Expect").has_value());
}

TEST_F(HttpClientTest, EmptyPostCarriesNoContentTypeOfItsOwn) {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.url = server.url("/api/report_match.php");
    request.headers = {{"User-Agent", "ZorvanFutbolApp/1.0"}};
    request.timeout_seconds = 5;
    ASSERT_TRUE(exchange(request).has_value());

    std::vector<ReceivedHttpRequest> received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "");
    // The optional is compared with the text directly, so a missing Content-Length fails here just
    // as a wrong one does.
    EXPECT_EQ(find_header(received[0].headers, "Content-Length"), "0");
    EXPECT_FALSE(find_header(received[0].headers, "Content-Type").has_value());
    EXPECT_EQ(find_header(received[0].headers, "User-Agent"), "ZorvanFutbolApp/1.0");
}

TEST_F(HttpClientTest, NoAnswerOfAnyKindGivesStatusZero) {
    struct Case {
        const char* name;
        std::string url;
        double timeout_seconds;
    };
    // Each case fails at a different stage: connecting, waiting for the answer, and looking up the
    // name. The .invalid ending is reserved and never resolves, so the last case does not depend
    // on who owns a name.
    const Case cases[] = {
        {"refused connection", "http://127.0.0.1:" + std::to_string(closed_local_port()) + "/", 5},
        {"server never answers", server.url("/silent"), 1},
        {"unknown host", "http://no-such-host.invalid/", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.timeout_seconds = c.timeout_seconds;
        // Fifteen seconds is well past the longest limit of 5, so an empty response means the
        // client never reported the failure, not that the test gave up early.
        std::optional<HttpResponse> response = exchange(request, 15);
        ASSERT_TRUE(response.has_value()) << "no completion";
        EXPECT_EQ(response->status, 0);
        EXPECT_EQ(response->body, "");
    }
    // The time-out case reached the server, so it was the time limit that ended it.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(HttpClientTest, ABodyPastTheLimitIsStoppedAndFailsWithALine) {
    struct Case {
        const char* name;
        std::string path;
        int status;
        std::size_t body_bytes;
    };
    // The limit itself is still allowed: 262144 bytes arrive whole, while 262145 give status 0 and
    // an empty body, not a truncated one. The endless body has no final size that could be checked
    // in advance.
    const Case cases[] = {
        {"at the limit", "/sized/" + std::to_string(HTTP_MAX_RESPONSE_BYTES), 200, HTTP_MAX_RESPONSE_BYTES},
        {"one byte past", "/sized/" + std::to_string(HTTP_MAX_RESPONSE_BYTES + 1), 0, 0},
        {"without end", "/endless", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case keeps a line logged by an earlier case from satisfying the check
        // below.
        LogCapture log;
        HttpRequest request;
        request.url = server.url(c.path);
        request.timeout_seconds = 20;
        const auto sent_at = std::chrono::steady_clock::now();
        std::optional<HttpResponse> response = exchange(request, 25);
        ASSERT_TRUE(response.has_value()) << "no completion";
        // The request's own limit is 20 seconds, so an end within 5 can't be the time-out and must
        // come from the size check.
        EXPECT_LT(std::chrono::steady_clock::now() - sent_at, std::chrono::seconds(5)) << "ended by the time-out";
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->body.size(), c.body_bytes);
        // The line must appear exactly when the case fails, so the body at the limit must not log
        // it. The number is written out here, so a change to HTTP_MAX_RESPONSE_BYTES must be made
        // in this text too.
        EXPECT_EQ(log.has_line_starting("[Http] GET " + request.url + ": the answer passed 262144 bytes"),
                  c.status == 0);
    }
    // The endless answer was stopped, not merely ignored until the time-out: its connection is gone.
    ASSERT_TRUE(poll_until(client, [&] { return server.endless_bodies_ended() == 1; }, 5));
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    constexpr int COUNT = 40;
    // The vector gets its full size at once and never grows, so no request is moved in memory
    // while it is under way.
    std::vector<HttpRequest> requests(COUNT);
    std::map<int, std::string> bodies;
    for (int i = 0; i < COUNT; ++i) {
        requests[i].url = server.url("/n/" + std::to_string(i));
        // i is captured by value because each callback needs its own number after the loop has
        // moved on; a reference would dangle.
        requests[i].on_complete = [&bodies, i](const HttpResponse& response) { bodies[i] = response.body; };
        ASSERT_TRUE(requests[i].start(client));
    }
    // Nothing has polled the client since the first start, so all 40 must still be counted, even
    // if the server has already answered some.
    EXPECT_EQ(client.requests_in_progress(), static_cast<std::size_t>(COUNT));
    // The map is keyed by request number, so its size reaches 40 only when every request has
    // completed; a repeated completion would not raise it.
    ASSERT_TRUE(poll_until(client, [&] { return bodies.size() == COUNT; }));
    for (int i = 0; i < COUNT; ++i) EXPECT_EQ(bodies[i], "/n/" + std::to_string(i));
    EXPECT_EQ(client.requests_in_progress(), 0u);
}

TEST_F(HttpClientTest, CancelledOrDestroyedRequestsNeverComplete) {
    int stray_completions = 0;
    auto count_stray = [&](const HttpResponse&) { ++stray_completions; };

    HttpRequest cancelled;
    cancelled.url = server.url("/status/200");
    cancelled.on_complete = count_stray;
    ASSERT_TRUE(cancelled.start(client));
    auto destroyed = std::make_unique<HttpRequest>();
    destroyed->url = server.url("/status/201");
    destroyed->on_complete = count_stray;
    ASSERT_TRUE(destroyed->start(client));
    // This third request completes normally, which shows that the client was working while the
    // other two stayed silent.
    HttpRequest kept;
    kept.url = server.url("/status/500");
    bool kept_done = false;
    kept.on_complete = [&](const HttpResponse&) { kept_done = true; };
    ASSERT_TRUE(kept.start(client));

    cancelled.cancel();
    destroyed.reset();
    EXPECT_FALSE(cancelled.in_progress());
    // Three were started, and one was cancelled and one destroyed, so the count must fall to 1 at
    // once, without a poll.
    EXPECT_EQ(client.requests_in_progress(), 1u);

    ASSERT_TRUE(poll_until(client, [&] { return kept_done; }));
    // Fifty polls at least 2 ms apart give a stray completion a further 100 ms or more to appear
    // after the kept request is done.
    for (int extra = 0; extra < 50; ++extra) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(stray_completions, 0);
}

TEST_F(HttpClientTest, RequestMayFreeItselfInItsCompletion) {
    auto request = std::make_unique<HttpRequest>();
    request->url = server.url("/status/200");
    int status = -1;
    request->on_complete = [&](const HttpResponse& response) {
        status = response.status;
        // The reset destroys the request whose callback is running, and may destroy the callback's
        // captures with it, so it has to come last, after the status is stored.
        request.reset();
    };
    ASSERT_TRUE(request->start(client));
    ASSERT_TRUE(poll_until(client, [&] { return request == nullptr; }));
    EXPECT_EQ(status, 200);
}

TEST_F(HttpClientTest, StartRefusesWhatItCannotSend) {
    struct Case {
        const char* name;
        std::string url;
        std::vector<HttpHeader> headers;
    };
    // The last two cases have a good URL and bad headers. A line break in a value would begin a
    // second header line, and a colon in a name would move the point where name and value are
    // split.
    const Case cases[] = {
        {"empty URL", "", {}},
        {"other scheme", "ftp://127.0.0.1/file", {}},
        {"local file", "file:///etc/passwd", {}},
        {"no scheme", "not a url", {}},
        {"no host", "http://", {}},
        {"line break in a value", server.url("/"), {{"User-Agent", "x\r\nX-Injected: 1"}}},
        {"colon in a name", server.url("/"), {{"X-Bad:", "1"}}},
    };
    int completions = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        HttpRequest request;
        request.url = c.url;
        request.headers = c.headers;
        request.on_complete = [&](const HttpResponse&) { ++completions; };
        HttpStartResult result = request.start(client);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.starts_with("could not start: ")) << result.error;
        // The URL is logged as given, so the empty one leaves nothing between "GET " and the
        // colon.
        EXPECT_TRUE(log.has_line_starting("[Http] could not start GET " + c.url + ": "));
        EXPECT_FALSE(request.in_progress());
    }
    // A refused request must not have been queued either, so one poll has to bring no completion
    // and the server must have seen nothing.
    client.poll();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(HttpClientTest, SecondStartWhileUnderWayIsRefusedAndTheFirstCompletesOnce) {
    HttpRequest request;
    request.url = server.url("/status/200");
    int completions = 0;
    request.on_complete = [&](const HttpResponse&) { ++completions; };
    ASSERT_TRUE(request.start(client));
    LogCapture log;
    // The refusal comes back to the caller only as a result; it must neither reach on_complete nor
    // disturb the exchange under way.
    EXPECT_EQ(request.start(client).error, "could not start: already in progress");
    ASSERT_TRUE(poll_until(client, [&] { return completions > 0; }));
    // More polls after the first completion would bring out a second one, had the refused start
    // been queued.
    for (int extra = 0; extra < 20; ++extra) client.poll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server.received().size(), 1u);
}

}  // namespace
}  // namespace zf
