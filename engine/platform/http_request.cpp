// HttpRequest's moves and destruction, the same on both back ends. Sending, cancelling and
// the transfers themselves are each back end's own: http.cpp natively, http_web.cpp in the
// browser.
#include "engine/platform/http.h"

#include <utility>

namespace zf {

HttpRequest::HttpRequest(HttpRequest&& other) noexcept
    : method(other.method),
      url(std::move(other.url)),
      headers(std::move(other.headers)),
      body(std::move(other.body)),
      timeout_seconds(other.timeout_seconds),
      on_complete(std::move(other.on_complete)),
      transfers_(std::move(other.transfers_)),
      transfer_id_(std::exchange(other.transfer_id_, 0)) {}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this == &other) return *this;
    cancel();
    method = other.method;
    url = std::move(other.url);
    headers = std::move(other.headers);
    body = std::move(other.body);
    timeout_seconds = other.timeout_seconds;
    on_complete = std::move(other.on_complete);
    transfers_ = std::move(other.transfers_);
    transfer_id_ = std::exchange(other.transfer_id_, 0);
    return *this;
}

HttpRequest::~HttpRequest() { cancel(); }

}  // namespace zf
