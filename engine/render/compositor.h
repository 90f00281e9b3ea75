// Compositor: turns the node tree into one frame's draw list.
//
// It walks the tree once, collecting every visible canvas item with its global transform,
// inherited tint, clip rectangle, layer and z index; sorts them (layers ascending, then z,
// then tree order); and replays each item's recorded drawing into the frame list. The same
// ordered list, read back to front, is what pointer picking uses, so input always agrees
// with the picture the player saw. Items wholly beneath the opaque part of an item drawn
// after them (a dialog's panel) are not replayed.
//
// A frame that is not drawn (headless runs draw only the frames somebody looks at) is
// skipped: its items are collected and sorted only when picking first asks for them, from
// the tree as that frame left it, and nothing is recorded or replayed.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/render/canvas_item.h"
#include "engine/render/draw_list.h"

namespace zf {

struct CanvasEntry {
    Handle<CanvasItem> item;
    Transform2D transform;  // local -> screen
    Color modulate;         // inherited modulate times the item's own (not self_modulate)
    Rect clip;              // screen clip from ancestors, valid when clipped
    bool clipped = false;
    int layer = 0;
    int z = 0;
};

class Compositor {
public:
    // Collects, sorts and records the tree below root into out (cleared first).
    void build(Node& root, DrawList& out);
    // Stands for build() in a frame that is not drawn.
    void skip(Node& root) { skipped_root_ = &root; }
    // The items of the last frame in drawing order (back to front).
    const std::vector<CanvasEntry>& entries();

private:
    std::vector<CanvasEntry> entries_;
    std::vector<bool> unsent_;      // by entry: nothing to draw, clipped away or covered
    std::vector<Rect> occluders_;   // scratch for find_unsent
    void find_unsent();
    Handle<Node> skipped_root_;  // the tree of a skipped frame, not collected yet
    void order(Node& root);
    struct Context {
        int layer = 0;
        Transform2D transform;
        Color modulate{1, 1, 1, 1};
        Rect clip{};
        bool clipped = false;
        int z = 0;
    };
    void collect(Node* node, const Context& ctx);
};

// The compositor whose entries pointer picking reads (the running engine's).
Compositor& compositor();

}  // namespace zf
