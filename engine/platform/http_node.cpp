/*
 * Sends a node's request through one shared client and passes the answer on as a signal.
 */
#include "engine/platform/http_node.h"

namespace zf {

HttpClient& http_client() {
    static HttpClient client;
    return client;
}

bool HttpRequestNode::start() {
    Handle<HttpRequestNode> self(this);
    // Set before request.start(), which copies it into the transfer; a completion set by the
    // caller is overwritten.
    request.on_complete = [self](const HttpResponse& response) {
        HttpRequestNode* node = self.get();
        if (!node || node->is_queued_for_deletion()) return;
        node->completed.emit(response.status, response.body);
        // A completed handler may have queued the node already, hence the second check.
        if (node->free_on_complete && !node->is_queued_for_deletion()) node->queue_free();
    };
    return static_cast<bool>(request.start(http_client()));
}

}  // namespace zf
