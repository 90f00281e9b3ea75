// Checks both HTTP back ends run before a request goes out, the one way they refuse it, and
// the line for an answer cut off at the limit. Each back end judges URLs with its own
// parser and passes that check in.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/http.h"

namespace zf {

// Why the back end cannot send this URL, or nothing.
using HttpUrlCheck = std::string (*)(const std::string& url);

// "GET" or "POST".
const char* http_method_name(HttpMethod method);

// Why the request cannot start, or nothing: it is under way already, its URL fails the
// back end's check, or a header could slip lines of its own into the request.
std::string http_start_problem(const HttpRequest& request, HttpUrlCheck url_problem);

// Writes "[Http] <method> <url>: the answer passed ... bytes; transfer stopped", for an answer
// cut off at HTTP_MAX_RESPONSE_BYTES (the request then completes with status 0).
void http_log_over_limit(std::string_view method, std::string_view url);

// Writes "[Http] could not start <method> <url>: <reason>" and returns the refusal.
HttpStartResult http_refuse_start(const HttpRequest& request, const std::string& reason);

}  // namespace zf
