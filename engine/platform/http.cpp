// HTTP, native side: libcurl's multi interface, moved on by poll() without waiting.
// The browser build brings its own implementation of the same header over the page's fetch.
#ifndef __EMSCRIPTEN__

#include "engine/platform/http.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "engine/platform/http_request_check.h"

namespace zf {

namespace {

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* header_lines = nullptr;
    std::string body;  // libcurl reads the POST body from here while sending
    std::string method;
    std::string url;
    HttpResponse response;
    bool over_limit = false;  // the body was cut off past HTTP_MAX_RESPONSE_BYTES
    HttpCompletion on_complete;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(header_lines);
    }
};

bool curl_ready() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

std::string_view trim_blanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Past the limit the callback hands libcurl back less than it got, which stops the transfer.
std::size_t on_body_data(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->response.body.size() + size * count > HTTP_MAX_RESPONSE_BYTES) {
        transfer->over_limit = true;
        return 0;
    }
    transfer->response.body.append(data, size * count);
    return size * count;
}

// libcurl hands over one header line at a time, the status line of each response included
// (it refuses oversized headers itself).
std::size_t on_header_line(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        transfer->response.headers.clear();  // a new response (after "100 Continue") starts over
    } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer->response.headers.push_back(
            {std::string(trim_blanks(line.substr(0, colon))), std::string(trim_blanks(line.substr(colon + 1)))});
    }
    return size * count;
}

// Why the URL cannot be sent, or nothing.
std::string url_problem(const std::string& url) {
    if (url.empty()) return "empty URL";
    CURLU* parsed = curl_url();
    if (!parsed) return "the URL parser is unavailable";
    std::string problem;
    if (CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
        problem = std::string("bad URL (") + curl_url_strerror(code) + ")";
    } else {
        char* scheme = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        std::string scheme_text = scheme ? scheme : "";
        curl_free(scheme);
        if (scheme_text != "http" && scheme_text != "https") problem = "unsupported scheme \"" + scheme_text + "\"";
    }
    curl_url_cleanup(parsed);
    return problem;
}

bool has_header(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (header.name.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(header.name[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return true;
    }
    return false;
}

// The caller's headers in order. libcurl would add a form content type to a POST and,
// for large bodies, an "Expect: 100-continue" round trip; both are switched off.
curl_slist* header_list(const HttpRequest& request) {
    curl_slist* lines = nullptr;
    for (const HttpHeader& header : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        lines = curl_slist_append(lines, line.c_str());
    }
    lines = curl_slist_append(lines, "Expect:");
    if (request.method == HttpMethod::post && !has_header(request.headers, "Content-Type"))
        lines = curl_slist_append(lines, "Content-Type:");
    return lines;
}

void set_transfer_options(Transfer& transfer, const HttpRequest& request, std::uint64_t id) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (request.timeout_seconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout_seconds * 1000.0 + 0.5));
    if (request.method == HttpMethod::post) {
        transfer.body = request.body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    }
    transfer.header_lines = header_list(request);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.header_lines);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body_data);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, on_header_line);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
}

}  // namespace

struct HttpTransfers {
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> by_id;
    std::uint64_t last_id = 0;

    HttpTransfers() {
        if (curl_ready()) multi = curl_multi_init();
    }

    ~HttpTransfers() {
        for (auto& [id, transfer] : by_id) curl_multi_remove_handle(multi, transfer->easy);
        by_id.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // Hands the request to libcurl; its id, or 0 with the reason when that fails.
    std::uint64_t begin(const HttpRequest& request, std::string& reason) {
        auto transfer = std::make_unique<Transfer>();
        transfer->easy = multi ? curl_easy_init() : nullptr;
        if (!transfer->easy) {
            reason = "the transfer library could not be set up";
            return 0;
        }
        std::uint64_t id = ++last_id;
        set_transfer_options(*transfer, request, id);
        transfer->method = http_method_name(request.method);
        transfer->url = request.url;
        transfer->on_complete = request.on_complete;
        if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
            reason = "the transfer library refused the request";
            return 0;
        }
        by_id[id] = std::move(transfer);
        return id;
    }

    void abandon(std::uint64_t id) {
        auto found = by_id.find(id);
        if (found == by_id.end()) return;
        curl_multi_remove_handle(multi, found->second->easy);
        by_id.erase(found);
    }

    // Takes a finished transfer out and runs its completion; skipped when it was abandoned
    // by a completion that ran before it in the same poll.
    void finish(std::uint64_t id, CURLcode result) {
        auto found = by_id.find(id);
        if (found == by_id.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        by_id.erase(found);
        curl_multi_remove_handle(multi, transfer->easy);

        HttpResponse response;
        if (transfer->over_limit) {
            http_log_over_limit(transfer->method, transfer->url);
        } else if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            response = std::move(transfer->response);
            response.status = static_cast<int>(status);
        }
        HttpCompletion on_complete = std::move(transfer->on_complete);
        transfer.reset();
        if (on_complete) on_complete(response);
    }
};

HttpStartResult HttpRequest::start(HttpClient& client) {
    std::string reason = http_start_problem(*this, url_problem);
    std::uint64_t id = 0;
    if (reason.empty()) id = client.transfers_->begin(*this, reason);
    if (id == 0) return http_refuse_start(*this, reason);
    transfers_ = client.transfers_;
    transfer_id_ = id;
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
    if (!transfers->multi || transfers->by_id.empty()) return;
    int running = 0;
    curl_multi_perform(transfers->multi, &running);

    std::vector<std::pair<std::uint64_t, CURLcode>> finished;
    int messages_left = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers->multi, &messages_left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* id_slot = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &id_slot);
        finished.emplace_back(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(id_slot)),
                              message->data.result);
    }
    for (auto [id, result] : finished) transfers->finish(id, result);
}

std::size_t HttpClient::requests_in_progress() const { return transfers_->by_id.size(); }

}  // namespace zf

#endif  // __EMSCRIPTEN__
