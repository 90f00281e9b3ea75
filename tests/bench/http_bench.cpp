// A score service that answers 200 and never stops sending, polled the way the main loop
// does, once a frame at 60 frames a second, until the request ends: past the body limit, or
// at the score sync's 10 s time-out. Counters: how far the process's peak memory (RSS) grew,
// the longest poll (the frame's stall), when the request ended, and the status it got.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "support/http_test_server.h"

namespace zf {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::microseconds(16667);
constexpr double SYNC_TIMEOUT_SECONDS = 10.0;

double peak_rss_mib() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HttpEndlessAnswer(benchmark::State& state) {
    log_set_quiet(true);
    HttpTestServer server([](const ReceivedHttpRequest&) { return TestHttpReply{.status = 200, .endless_body = true}; });
    if (server.port() == 0) {
        state.SkipWithError("the local server could not listen");
        return;
    }
    HttpClient client;
    const double peak_before = peak_rss_mib();
    double longest_poll = 0;
    double ended_after = 0;
    int status = -1;
    for (auto _ : state) {
        HttpRequest request;
        request.method = HttpMethod::post;
        request.url = server.url("/api/sync_score.php");
        request.timeout_seconds = SYNC_TIMEOUT_SECONDS;
        bool done = false;
        request.on_complete = [&](const HttpResponse& response) {
            status = response.status;
            done = true;
        };
        if (!request.start(client)) {
            state.SkipWithError("the request did not start");
            return;
        }
        const Clock::time_point sent_at = Clock::now();
        while (!done) {
            const Clock::time_point frame_start = Clock::now();
            client.poll();
            longest_poll = std::max(longest_poll, seconds_since(frame_start));
            std::this_thread::sleep_until(frame_start + FRAME);
        }
        ended_after = seconds_since(sent_at);
    }
    log_set_quiet(false);
    state.counters["peak_rss_growth_MiB"] = peak_rss_mib() - peak_before;
    state.counters["peak_rss_MiB"] = peak_rss_mib();
    state.counters["longest_poll_ms"] = longest_poll * 1000.0;
    state.counters["ended_after_ms"] = ended_after * 1000.0;
    state.counters["status"] = status;
}
BENCHMARK(BM_HttpEndlessAnswer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zf
