// What the feature tests add to the main menu's test world: HTTP requests completed in its
// frames, waiting for a condition on wall time, and finding a text on screen.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/platform/http_node.h"
#include "menu/menu_world.h"

namespace zf::test {

// The world's frames also move HTTP requests on, as the main loop does.
inline void poll_http_in_frames(MenuWorld& world) {
    world.engine->frame_services.push_back([] { http_client().poll(); });
}

// Frames until cond holds, for at most three seconds of wall time (a local server answers
// beside us).
inline bool frames_until(MenuWorld& world, const std::function<bool()>& cond) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        world.frames();
        if (cond()) return true;
    }
    return false;
}

// A visible label under node that shows exactly this text, or nullptr.
inline const Label* label_with_text(const Node& node, const std::string& text) {
    for (Node* child : node.children()) {
        const auto* item = dynamic_cast<const CanvasItem*>(child);
        if (item && !item->visible()) continue;
        if (const auto* label = dynamic_cast<const Label*>(child); label && label->text() == text) return label;
        if (const Label* found = label_with_text(*child, text)) return found;
    }
    return nullptr;
}

}  // namespace zf::test
