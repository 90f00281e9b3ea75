// HTTP, browser side: Emscripten's fetch (the page's XMLHttpRequest). The browser moves the
// transfers on between frames and reports to the callbacks below; poll() then runs the
// completions, on the main thread as natively. The native side is http.cpp.
//
// A transfer's memory belongs to Emscripten until the browser has finished with it, so an
// abandoned request is only forgotten: its transfer runs out in the page and is closed,
// unreported, when it ends. A body past HTTP_MAX_RESPONSE_BYTES is stopped in the page at
// the first progress report that shows it (every 50 ms or so), abandoned or not: our glue in
// web/library_http.js aborts it, as closing a fetch alone would let it load on. What the
// page cannot offer: headers the browser forbids a page to set (Host, Content-Length, ...)
// are left out with a console line, answers from other sites need the server's CORS consent
// (status 0 without it), and header names arrive in lower case.
#ifdef __EMSCRIPTEN__

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/http_request_check.h"

// web/library_http.js: aborts the page's transfer of a fetch in mid-answer.
extern "C" void zf_fetch_abort(unsigned int fetch_id);

namespace zf {

namespace {

struct Transfer {
    std::uint64_t id = 0;
    HttpCompletion on_complete;
    std::string body;                       // sent from here
    std::vector<std::string> header_texts;  // names and values, alternating
    std::vector<const char*> header_list;   // pointers into header_texts, then a null
    bool finished = false;
    HttpResponse response;
};

// Rides on a fetch as its user data: the client's transfers (which may be gone by the time
// the browser reports) and the transfer's id there.
struct FetchOwner {
    std::weak_ptr<HttpTransfers> owner;
    std::uint64_t id = 0;
};

std::string_view trim_blanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Why the URL cannot be sent, or nothing: an http or https address with a host, and no
// blanks or control characters anywhere.
std::string url_problem(const std::string& url) {
    if (url.empty()) return "empty URL";
    std::size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return "bad URL (no scheme)";
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return "unsupported scheme \"" + scheme + "\"";
    std::size_t host_start = colon + 3;
    std::size_t host_end = url.find_first_of("/?#", host_start);
    if (host_end == std::string::npos) host_end = url.size();
    if (host_end == host_start) return "bad URL (no host)";
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "bad URL (blank or control character)";
    return {};
}

bool equal_no_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Headers the browser sets itself and refuses from a page.
bool browser_owns_header(std::string_view name) {
    static constexpr std::string_view owned[] = {
        "Accept-Charset", "Accept-Encoding", "Access-Control-Request-Headers", "Access-Control-Request-Method",
        "Connection", "Content-Length", "Cookie", "Cookie2", "Date", "DNT", "Expect", "Host", "Keep-Alive",
        "Origin", "Referer", "Set-Cookie", "TE", "Trailer", "Transfer-Encoding", "Upgrade", "Via"};
    for (std::string_view owned_name : owned)
        if (equal_no_case(name, owned_name)) return true;
    return equal_no_case(name.substr(0, 6), "Proxy-") || equal_no_case(name.substr(0, 4), "Sec-");
}

// The raw "Name: value" lines the page reports.
std::vector<HttpHeader> response_headers(emscripten_fetch_t* fetch) {
    std::vector<HttpHeader> headers;
    std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return headers;
    std::string raw(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
    raw.resize(std::strlen(raw.c_str()));
    std::string_view rest(raw);
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (std::size_t colon = line.find(':'); colon != std::string_view::npos)
            headers.push_back(
                {std::string(trim_blanks(line.substr(0, colon))), std::string(trim_blanks(line.substr(colon + 1)))});
    }
    return headers;
}

void on_fetch_done(emscripten_fetch_t* fetch);
void on_fetch_progress(emscripten_fetch_t* fetch);

}  // namespace

struct HttpTransfers {
    std::map<std::uint64_t, std::unique_ptr<Transfer>> by_id;
    std::vector<std::uint64_t> finished_order;  // finished transfers, in the order they finished
    std::uint64_t last_id = 0;

    std::uint64_t begin(const HttpRequest& request, const std::shared_ptr<HttpTransfers>& self) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = ++last_id;
        transfer->on_complete = request.on_complete;
        transfer->body = request.body;
        for (const HttpHeader& header : request.headers) {
            if (browser_owns_header(header.name)) {
                log_line("[Http] " + request.url + ": the browser sets " + header.name + " itself; sent without ours");
                continue;
            }
            transfer->header_texts.push_back(header.name);
            transfer->header_texts.push_back(header.value);
        }
        for (const std::string& text : transfer->header_texts) transfer->header_list.push_back(text.c_str());
        transfer->header_list.push_back(nullptr);

        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, http_method_name(request.method));
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.onsuccess = on_fetch_done;
        attributes.onerror = on_fetch_done;
        attributes.onprogress = on_fetch_progress;
        attributes.requestHeaders = transfer->header_list.data();
        if (request.timeout_seconds > 0) {
            double milliseconds = std::min(request.timeout_seconds * 1000.0 + 0.5,
                                           static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
            attributes.timeoutMSecs = static_cast<std::uint32_t>(milliseconds);
        }
        if (request.method == HttpMethod::post) {
            attributes.requestData = transfer->body.data();
            attributes.requestDataSize = transfer->body.size();
        }
        // The page may report a failure to send through onerror before emscripten_fetch returns.
        std::uint64_t id = transfer->id;
        attributes.userData = new FetchOwner{self, id};
        by_id[id] = std::move(transfer);
        emscripten_fetch(&attributes, request.url.c_str());
        return id;
    }

    void abandon(std::uint64_t id) {
        by_id.erase(id);
        std::erase(finished_order, id);
    }

    // Records the browser's answer for the poll that follows.
    void record(std::uint64_t id, emscripten_fetch_t* fetch) {
        auto found = by_id.find(id);
        if (found == by_id.end() || found->second->finished) return;
        Transfer& transfer = *found->second;
        transfer.finished = true;
        if (fetch->numBytes > HTTP_MAX_RESPONSE_BYTES) {
            // It ended before a progress report showed it too large.
            http_log_over_limit(fetch->__attributes.requestMethod, fetch->url);
        } else if (fetch->readyState == 4 && fetch->status != 0 && fetch->status != 0xffff) {
            // Only a finished exchange with a status is an answer: failures and time-outs have 0.
            transfer.response.status = fetch->status;
            if (fetch->data && fetch->numBytes > 0)
                transfer.response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            transfer.response.headers = response_headers(fetch);
        }
        finished_order.push_back(id);
    }

    // Records a transfer stopped past the limit as a failure (status 0) for the next poll.
    void record_over_limit(std::uint64_t id) {
        auto found = by_id.find(id);
        if (found == by_id.end() || found->second->finished) return;
        found->second->finished = true;
        finished_order.push_back(id);
    }

    // Takes a finished transfer out and runs its completion; skipped when it was abandoned
    // by a completion that ran before it in the same poll.
    void finish(std::uint64_t id) {
        auto found = by_id.find(id);
        if (found == by_id.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        by_id.erase(found);
        HttpCompletion on_complete = std::move(transfer->on_complete);
        HttpResponse response = std::move(transfer->response);
        transfer.reset();
        if (on_complete) on_complete(response);
    }
};

namespace {

// The browser finished a transfer (answer, failure or time-out); the client, if it is
// still there and still wants it, gets the answer at its next poll.
void on_fetch_done(emscripten_fetch_t* fetch) {
    auto* owner = static_cast<FetchOwner*>(fetch->userData);
    if (!owner) return;  // stopped past the limit, and being closed now
    if (auto transfers = owner->owner.lock()) transfers->record(owner->id, fetch);
    delete owner;
    emscripten_fetch_close(fetch);
}

// Without streaming, the bytes loaded so far are the fetch's data offset.
void on_fetch_progress(emscripten_fetch_t* fetch) {
    auto* owner = static_cast<FetchOwner*>(fetch->userData);
    if (!owner || fetch->dataOffset + fetch->numBytes <= HTTP_MAX_RESPONSE_BYTES) return;
    http_log_over_limit(fetch->__attributes.requestMethod, fetch->url);
    zf_fetch_abort(fetch->id);
    if (auto transfers = owner->owner.lock()) transfers->record_over_limit(owner->id);
    fetch->userData = nullptr;
    delete owner;
    emscripten_fetch_close(fetch);
}

}  // namespace

HttpStartResult HttpRequest::start(HttpClient& client) {
    if (std::string reason = http_start_problem(*this, url_problem); !reason.empty())
        return http_refuse_start(*this, reason);
    transfers_ = client.transfers_;
    transfer_id_ = client.transfers_->begin(*this, client.transfers_);
    return {true, {}};
}

void HttpRequest::cancel() {
    if (auto transfers = transfers_.lock(); transfers && transfer_id_ != 0) transfers->abandon(transfer_id_);
    transfers_.reset();
    transfer_id_ = 0;
}

bool HttpRequest::in_progress() const {
    auto transfers = transfers_.lock();
    return transfers && transfer_id_ != 0 && transfers->by_id.count(transfer_id_) != 0;
}

HttpClient::HttpClient() : transfers_(std::make_shared<HttpTransfers>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::poll() {
    // Held so that a completion destroying this client leaves the rest of the poll safe.
    std::shared_ptr<HttpTransfers> transfers = transfers_;
    std::vector<std::uint64_t> finished = std::move(transfers->finished_order);
    transfers->finished_order.clear();
    for (std::uint64_t id : finished) transfers->finish(id);
}

std::size_t HttpClient::requests_in_progress() const { return transfers_->by_id.size(); }

}  // namespace zf

#endif  // __EMSCRIPTEN__
