// An HTTP request as a node: owned by a screen, it is abandoned silently when the screen
// is freed, and it can free itself once it has completed. Requests go through the one
// process-wide client, which the main loop polls every frame.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/platform/http.h"

namespace zf {

// The client every request node uses; the main loop calls http_client().poll() each frame.
HttpClient& http_client();

class HttpRequestNode : public Node {
public:
    explicit HttpRequestNode(std::string name = "HTTPRequest") : Node(std::move(name)) {}

    HttpRequest request;         // method, URL, headers, body, time-out
    bool free_on_complete = false;

    // Starts the request; false ("could not start") when the request was refused.
    bool start();
    // Status (0 for no answer or time-out) and body; sent on the main thread.
    Signal<int, const std::string&> completed;
};

}  // namespace zf
