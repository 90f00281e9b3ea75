// The test HTTP server: a poll() loop over the listening socket and its connections.
#include "support/http_test_server.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <strings.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zf {

namespace {

// Neither the stop flag nor a due time makes a descriptor ready, so poll() has to time out by
// itself; on an idle server a late reply can leave up to about 20 ms after it is due.
constexpr int LOOP_WAIT_MS = 20;  // how soon the thread notices that the server stops (or a late answer is due)
constexpr std::size_t ENDLESS_CHUNK_BYTES = 64 * 1024;

// Text of blanks alone returns early, because substr() throws when its start is npos. For "\t 42 "
// first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2 characters are kept.
std::string_view trim_blanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A status not listed still makes a valid line: 503 goes out as "HTTP/1.1 503 Status".
const char* reason_phrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// The address keeps port 0, so the kernel picks a free one and getsockname() reads it back. On
// failure the result is -1 and port is left as it was.
int listen_on_loopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 128) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Fills the request once the head and the whole body (by Content-Length) have arrived.
bool parse_complete_request(const std::string& buffer, ReceivedHttpRequest& request) {
    std::size_t head_end = buffer.find("\r\n\r\n");
    if (head_end == std::string::npos) return false;
    std::string_view head(buffer.data(), head_end);
    std::size_t line_end = head.find("\r\n");
    std::string_view request_line = head.substr(0, line_end);
    std::size_t first_space = request_line.find(' ');
    std::size_t second_space = request_line.find(' ', first_space + 1);
    request = {};
    request.method = std::string(request_line.substr(0, first_space));
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 10 - 3 - 1 = 6
    // characters from index 4.
    request.target = std::string(request_line.substr(first_space + 1, second_space - first_space - 1));

    std::size_t content_length = 0;
    // line_end is the line break before the header being read, hence the + 2 to step over it. The
    // last header has no break after it within head, so its length is npos: the rest of head.
    while (line_end != std::string_view::npos) {
        std::size_t next = head.find("\r\n", line_end + 2);
        std::string_view line = head.substr(line_end + 2, next == std::string_view::npos ? next : next - line_end - 2);
        line_end = next;
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string name(trim_blanks(line.substr(0, colon)));
        std::string value(trim_blanks(line.substr(colon + 1)));
        if (strcasecmp(name.c_str(), "Content-Length") == 0) content_length = std::strtoul(value.c_str(), nullptr, 10);
        request.headers.emplace_back(std::move(name), std::move(value));
    }
    std::size_t body_start = head_end + 4;
    // Without a Content-Length the length stays 0 and the request is complete at its head. Until
    // the body is whole, the caller drops the partly filled request and parses the grown buffer
    // again from the start.
    if (buffer.size() < body_start + content_length) return false;
    request.body = buffer.substr(body_start, content_length);
    return true;
}

// The status line and headers; an endless body has no length and ends with the connection.
std::string head_text(const TestHttpReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_phrase(reply.status) + "\r\n";
    if (!reply.endless_body) text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    text += "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

std::string reply_text(const TestHttpReply& reply) { return head_text(reply) + reply.body; }

// The sockets are non-blocking, so one send() may take only part of the data. When the socket is
// full this waits up to a second for room, holding up the other connections, then gives up without
// reporting it. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
// SIGPIPE that would end the test program.
void send_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            data.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd writable{fd, POLLOUT, 0};
            if (::poll(&writable, 1, 1000) <= 0) return;
        } else {
            return;
        }
    }
}

}  // namespace

// Holds its descriptor as a plain number and does not close it, so it can be moved between lists
// freely; serve() does the closing.
struct HttpTestServer::Connection {
    enum class Phase {
        reading,  // the request is still arriving
        parked,   // answered never; kept open until the server stops
        late,     // the reply waits until it is due
        endless,  // sending body bytes until the client hangs up
    };
    int fd = -1;
    std::string buffer;
    Phase phase = Phase::reading;
    std::string late_reply;
    std::chrono::steady_clock::time_point due;

    // Asking for POLLOUT outside the endless phase would wake the loop at once on every pass, as
    // an idle socket is nearly always writable. With 0, poll() still reports errors and hang-ups.
    short watched_events() const {
        if (phase == Phase::reading) return POLLIN;
        return phase == Phase::endless ? POLLOUT : 0;
    }
};

HttpTestServer::HttpTestServer(TestHttpHandler handler) : handler_(std::move(handler)) {
    // The descriptor and port are set before the thread starts, so it reads them without a lock.
    // When listening fails no thread runs and the port stays 0.
    listen_fd_ = listen_on_loopback(port_);
    if (listen_fd_ >= 0) thread_ = std::thread([this] { serve(); });
}

// The join comes before the close, so the thread never polls a listener that is already closed.
HttpTestServer::~HttpTestServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_fd_ >= 0) ::close(listen_fd_);
}

std::string HttpTestServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Returns a copy made under the lock, since the server's thread may be adding to the list.
std::vector<ReceivedHttpRequest> HttpTestServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// Each pass polls the listener and the open connections, lets move_on() advance each connection
// and keeps those it returns true for. A timeout runs the pass too, which is how late replies get
// sent.
void HttpTestServer::serve() {
    std::vector<Connection> connections;
    while (!stopping_) {
        std::vector<pollfd> watched{{listen_fd_, POLLIN, 0}};
        for (const Connection& connection : connections)
            watched.push_back({connection.fd, connection.watched_events(), 0});
        if (::poll(watched.data(), watched.size(), LOOP_WAIT_MS) < 0) continue;

        std::vector<Connection> still_open;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (move_on(connections[i], watched[i + 1].revents))
                still_open.push_back(std::move(connections[i]));
            else
                ::close(connections[i].fd);
        }
        connections = std::move(still_open);
        // New connections join only after the loop above: watched[i + 1] belongs to
        // connections[i], and a newcomer has no entry until the next pass.
        if (watched[0].revents & POLLIN) accept_new(connections);
    }
    for (const Connection& connection : connections) ::close(connection.fd);
}

void HttpTestServer::accept_new(std::vector<Connection>& connections) {
    while (true) {
        // Takes all waiting connections until accept4() fails, which the non-blocking listener
        // does once none is left.
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        connections.push_back({.fd = fd});
    }
}

// False when the connection is done with (answered, closed by the client, or broken).
bool HttpTestServer::move_on(Connection& connection, short events) {
    using Phase = Connection::Phase;
    switch (connection.phase) {
    case Phase::reading: return events == 0 || read_from(connection);
    // Parked and late connections only report a hang-up or an error: the client gave up.
    case Phase::parked: return events == 0;
    case Phase::late:
        if (events != 0) return false;
        if (std::chrono::steady_clock::now() < connection.due) return true;
        send_all(connection.fd, connection.late_reply);
        return false;
    case Phase::endless: return stream_on(connection, events);
    }
    return false;
}

// False when the connection is done with (answered, closed by the client, or broken).
bool HttpTestServer::read_from(Connection& connection) {
    char chunk[16 * 1024];
    // Reads one piece a pass; poll() reports the socket again while bytes remain.
    ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EINTR;
    connection.buffer.append(chunk, static_cast<std::size_t>(got));

    ReceivedHttpRequest request;
    if (!parse_complete_request(connection.buffer, request)) return true;
    {
        // Recorded before the reply is sent, so a client that has its answer finds its request in
        // received(). The lock ends before the handler runs, so the handler may call received()
        // itself.
        std::lock_guard lock(mutex_);
        received_.push_back(request);
    }
    answer(connection, request);
    // A reply sent at once leaves the phase at reading, which here means finished: serve() then
    // closes the connection.
    return connection.phase != Connection::Phase::reading;
}

// The first matching choice wins: never_answer, then endless_body, then the delay, so an endless
// body starts at once whatever its delay. An empty handler gives the default reply, a 200 without
// a body.
void HttpTestServer::answer(Connection& connection, const ReceivedHttpRequest& request) {
    TestHttpReply reply = handler_ ? handler_(request) : TestHttpReply{};
    if (reply.never_answer) {
        connection.phase = Connection::Phase::parked;
    } else if (reply.endless_body) {
        send_all(connection.fd, head_text(reply));
        connection.phase = Connection::Phase::endless;
    } else if (reply.delay_seconds > 0) {
        connection.late_reply = reply_text(reply);
        connection.due = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(reply.delay_seconds));
        connection.phase = Connection::Phase::late;
    } else {
        send_all(connection.fd, reply_text(reply));
    }
}

// Sends the next piece of an endless body as fast as the client takes it; false once the
// client has hung up.
bool HttpTestServer::stream_on(Connection& connection, short events) {
    static const std::string chunk(ENDLESS_CHUNK_BYTES, 'z');
    bool gone = (events & (POLLERR | POLLHUP)) != 0;
    if (!gone && (events & POLLOUT)) {
        // A partial send needs no bookkeeping, because every byte of the chunk is the same and the
        // next pass can start from its beginning.
        ssize_t sent = ::send(connection.fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (sent > 0)
            endless_bytes_ += static_cast<std::size_t>(sent);
        else
            gone = sent < 0 && errno != EAGAIN && errno != EINTR;
    }
    // Counted once for each connection, as returning false makes serve() drop it. Bodies still
    // running when the server stops are not counted.
    if (gone) ++endless_ended_;
    return !gone;
}

// Returns 0 when no port could be opened.
int closed_local_port() {
    int port = 0;
    int fd = listen_on_loopback(port);
    if (fd < 0) return 0;
    ::close(fd);  // closing the listener makes later connections to the port fail at once
    return port;
}

}  // namespace zf
