// Request checks and refusals shared by the native and the browser HTTP back ends.
#include "engine/platform/http_request_check.h"

#include <string_view>

#include "engine/core/log.h"

namespace zf {

namespace {

// A name or value with a line break would let text from elsewhere add headers of its own.
bool header_is_safe(const HttpHeader& header) {
    if (header.name.empty() || header.name.find_first_of(": \t\r\n", 0) != std::string::npos) return false;
    return header.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

const char* http_method_name(HttpMethod method) { return method == HttpMethod::post ? "POST" : "GET"; }

std::string http_start_problem(const HttpRequest& request, HttpUrlCheck url_problem) {
    if (request.in_progress()) return "already in progress";
    if (std::string problem = url_problem(request.url); !problem.empty()) return problem;
    for (const HttpHeader& header : request.headers)
        if (!header_is_safe(header)) return "bad header \"" + header.name + "\"";
    return {};
}

void http_log_over_limit(std::string_view method, std::string_view url) {
    log_line("[Http] " + std::string(method) + " " + std::string(url) + ": the answer passed " +
             std::to_string(HTTP_MAX_RESPONSE_BYTES) + " bytes; transfer stopped");
}

HttpStartResult http_refuse_start(const HttpRequest& request, const std::string& reason) {
    log_line(std::string("[Http] could not start ") + http_method_name(request.method) + " " + request.url + ": " +
             reason);
    return {false, "could not start: " + reason};
}

}  // namespace zf
