// What the feature tests add to the main menu's test world: HTTP requests completed in its
// frames, waiting for a condition on wall time and finding a text on screen; and a world
// with a test clock (2025-03-14 12:00 UTC when the test starts, the shared state's day from
// the start), captured console lines, a game root that can leave an asset out, and finders
// for the nodes and texts an overlay shows.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/http_node.h"
#include "menu/menu_world.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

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

inline constexpr double MENU_NOON = 1741953600.0;

class FeatureWorld : public MenuWorld {
public:
    TestClock clock{MENU_NOON};
    LogCapture console;
    TempFolder own_root;

    // The shared state starts its day by the test clock.
    FeatureWorld() {
        clock_set(&clock);
        g->check_daily_reset();
    }
    ~FeatureWorld() { clock_set(nullptr); }

    // The menu reloads the progression file when it opens: what the test set in the shared
    // state is saved first, so that the menu finds it.
    MainMenu* save_and_open_menu() {
        g->save_progression();
        return open_menu();
    }

    // From now on the game root holds only the fonts and these files of the built root.
    void use_root_with(std::vector<std::string> names) {
        for (const char* font : {"Teko-Bold.ttf", "DejaVuSans-Bold.ttf"}) names.emplace_back(font);
        for (const std::string& name : names) {
            std::error_code ignored;
            std::filesystem::copy_file(built_game_root() + name, own_root.file(name), ignored);
        }
        files_set_game_root(own_root.path());
    }

    // The newest node of that name under a node (the last one in tree order), or nullptr.
    template <class T = Control>
    static T* inside(Node& from, std::string_view name) {
        T* found = nullptr;
        walk(from, [&](Node& node) {
            if (node.name() != name) return;
            if (auto* typed = dynamic_cast<T*>(&node)) found = typed;
        });
        return found;
    }
    template <class T = Control>
    T* newest(std::string_view name) const {
        return inside<T>(*menu(), name);
    }
    int count(std::string_view name) const {
        int n = 0;
        walk(*menu(), [&](Node& node) { n += node.name() == name; });
        return n;
    }
    // Every text a label or a button under the node shows, in tree order.
    static std::vector<std::string> texts(Node& from) {
        std::vector<std::string> out;
        walk(from, [&](Node& node) {
            if (auto* label = dynamic_cast<Label*>(&node)) out.push_back(label->text());
            if (auto* button = dynamic_cast<Button*>(&node)) out.push_back(button->text());
        });
        return out;
    }
    // Whether some label or button of the menu shows exactly this text (a toast among them).
    bool shows(std::string_view text) const {
        const std::vector<std::string> all = texts(*menu());
        return std::find(all.begin(), all.end(), text) != all.end();
    }

private:
    static void walk(Node& node, const std::function<void(Node&)>& visit) {
        visit(node);
        for (Node* child : node.children(true)) walk(*child, visit);
    }
};

}  // namespace zf::test
