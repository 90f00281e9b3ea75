// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, an ephemeral port, one
// request per connection. A handler picks each reply (at once, late, never, or a body
// without end); every request is recorded as it arrived (header order and body bytes kept). Uses nothing but sockets and the standard
// library, so every test program can carry it.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zf {

using TestHeaders = std::vector<std::pair<std::string, std::string>>;

struct ReceivedHttpRequest {
    std::string method;
    std::string target;  // path and query
    TestHeaders headers;
    std::string body;
};

struct TestHttpReply {
    int status = 200;
    std::string body;
    TestHeaders headers;        // sent after Content-Length and Connection
    bool never_answer = false;  // keep the connection open and silent
    double delay_seconds = 0;   // answer this late, serving other connections meanwhile
    bool endless_body = false;  // a head without Content-Length, then body bytes until the client hangs up
};

using TestHttpHandler = std::function<TestHttpReply(const ReceivedHttpRequest&)>;

class HttpTestServer {
public:
    // The handler runs on the server's thread.
    explicit HttpTestServer(TestHttpHandler handler);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // 0 when the server could not listen.
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(std::string_view path) const;
    std::vector<ReceivedHttpRequest> received() const;
    // Endless bodies whose client hung up, and the body bytes sent in all of them.
    int endless_bodies_ended() const { return endless_ended_; }
    std::size_t endless_bytes_sent() const { return endless_bytes_; }

private:
    struct Connection;
    void serve();
    void accept_new(std::vector<Connection>& connections);
    bool move_on(Connection& connection, short events);
    bool read_from(Connection& connection);
    void answer(Connection& connection, const ReceivedHttpRequest& request);
    bool stream_on(Connection& connection, short events);

    TestHttpHandler handler_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> endless_ended_{0};
    std::atomic<std::size_t> endless_bytes_{0};
    mutable std::mutex mutex_;
    std::vector<ReceivedHttpRequest> received_;
    std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on (connections to it are refused).
int closed_local_port();

}  // namespace zf
