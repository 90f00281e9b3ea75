// HTTP: requests that never block the frame. One HttpClient per program; the main loop
// calls poll() once a frame, which moves every transfer on without waiting and runs the
// completions of finished ones, on the calling thread.
//
// A request is a plain object the caller owns (usually a member of the node that sent it):
// fill in the fields, start() it, and its completion runs from a later poll(). Destroying
// the request or calling cancel() abandons it silently. Status 0 in a response means no
// answer: refused connection, unknown host, time-out, broken connection, or a body larger
// than HTTP_MAX_RESPONSE_BYTES (stopped once past it, with an "[Http] " line).
// HTTPS verifies the server's certificate against the system's store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zf {

// The most a request keeps of an answer's body: far above anything the game's services send,
// small enough that a server streaming without end costs nothing. (Oversized headers are
// refused by libcurl and the browser themselves.)
inline constexpr std::size_t HTTP_MAX_RESPONSE_BYTES = 256 * 1024;

enum class HttpMethod { get, post };

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

struct HttpResponse {
    int status = 0;                    // 0: no answer
    std::string body;                  // empty when status is 0
    std::vector<HttpHeader> headers;   // as the server sent them
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

struct HttpStartResult {
    bool started = false;
    std::string error;  // "could not start: <reason>" when not started
    explicit operator bool() const { return started; }
};

class HttpClient;
struct HttpTransfers;

class HttpRequest {
public:
    HttpMethod method = HttpMethod::get;
    std::string url;                  // http:// or https://
    std::vector<HttpHeader> headers;  // sent in this order
    std::string body;                 // sent with POST, byte for byte
    double timeout_seconds = 0;       // the whole exchange; 0 or less: no limit
    HttpCompletion on_complete;

    HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    HttpRequest(HttpRequest&& other) noexcept;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    ~HttpRequest();

    // Sends the request as the fields are now. Refused (with "[Http] could not start ..."
    // in the console) for an empty or malformed URL, a scheme other than http and https,
    // a header with a line break, a request already under way, or a failure of the
    // transfer library; the completion then never runs.
    HttpStartResult start(HttpClient& client);
    // Abandons the request; its completion will not run.
    void cancel();
    bool in_progress() const;

private:
    std::weak_ptr<HttpTransfers> transfers_;
    std::uint64_t transfer_id_ = 0;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();  // abandons every request under way
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Moves the transfers on without waiting and runs the completions of finished ones.
    void poll();
    // Requests started and neither finished nor abandoned.
    std::size_t requests_in_progress() const;

private:
    friend class HttpRequest;
    std::shared_ptr<HttpTransfers> transfers_;
};

}  // namespace zf
