// The layout pass: every top-level control (one whose parent is not a control) is placed in
// the viewport by its anchors, then its subtree top-down. Minimum sizes are cached per
// control and all dropped together when anything changes that could alter one (a text, a
// font, a child coming or going); a pass that changes one (a wrapped label learning its
// width) is followed by another, up to a few, so the frame is drawn settled.
#include <algorithm>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/gui.h"

namespace zf {

namespace {

constexpr int MAX_LAYOUT_PASSES = 4;

struct LayoutState {
    Vec2 viewport{720, 1280};
    uint64_t generation = 1;  // caches remember the generation they were computed in
    std::vector<Control*> roots;
};

LayoutState& state() {
    static LayoutState s;
    return s;
}

void layout_roots() {
    LayoutState& s = state();
    const Rect screen{0, 0, s.viewport.x, s.viewport.y};
    // A root's layout may add or free controls; walk a copy and skip the ones that left.
    std::vector<Handle<Control>> roots(s.roots.begin(), s.roots.end());
    for (auto& handle : roots) {
        Control* root = handle.get();
        if (!root || !root->is_inside_tree() || !root->is_visible_in_tree()) continue;
        Control::place_by_anchors(*root, screen);
        root->layout_subtree();
    }
}

}  // namespace

void gui_set_viewport_size(Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || size == state().viewport) return;
    state().viewport = size;
    gui_internal::min_sizes_changed();
}

Vec2 gui_viewport_size() { return state().viewport; }

void gui_layout() {
    for (int pass = 0; pass < MAX_LAYOUT_PASSES; ++pass) {
        const uint64_t before = state().generation;
        layout_roots();
        if (state().generation == before) break;
    }
}

namespace gui_internal {

uint64_t min_size_generation() { return state().generation; }

void min_sizes_changed() { ++state().generation; }

void register_root(Control* control) {
    auto& roots = state().roots;
    if (std::find(roots.begin(), roots.end(), control) == roots.end()) roots.push_back(control);
}

void unregister_root(Control* control) { std::erase(state().roots, control); }

}  // namespace gui_internal

}  // namespace zf
