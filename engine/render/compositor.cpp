#include "engine/render/compositor.h"

#include <algorithm>

namespace zf {

// Closed-interval overlap, so a zero-width drawing (a vertical line) on the clip still counts.
static bool overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

Compositor& compositor() {
    static Compositor instance;
    return instance;
}

void Compositor::collect(Node* node, const Context& ctx) {
    Context here = ctx;
    if (auto* layer = dynamic_cast<CanvasLayer*>(node)) {
        if (!layer->visible()) return;
        here = Context{};
        here.layer = layer->layer();
        here.transform = layer->transform();
    } else if (auto* item = dynamic_cast<CanvasItem*>(node)) {
        if (!item->visible()) return;
        here.transform = ctx.transform * item->local_transform();
        here.modulate = ctx.modulate * item->modulate();
        here.z = ctx.z + item->z_index();
        entries_.push_back({Handle<CanvasItem>(item), here.transform, here.modulate, ctx.clip, ctx.clipped, here.layer,
                            here.z});
        Rect local;
        if (item->child_clip_rect(local)) {
            Rect screen = here.transform.apply(local);
            here.clip = here.clipped ? here.clip.intersect(screen) : screen;
            here.clipped = true;
        }
    }
    for (Node* child : node->children(true)) collect(child, here);
}

void Compositor::order(Node& root) {
    skipped_root_ = {};
    entries_.clear();
    Context world;
    world.transform = Transform2D::translation(-Camera2D::current_offset());
    collect(&root, world);
    std::stable_sort(entries_.begin(), entries_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.z < b.z;
    });
}

const std::vector<CanvasEntry>& Compositor::entries() {
    if (Node* root = skipped_root_.get()) order(*root);
    return entries_;
}

void Compositor::build(Node& root, DrawList& out) {
    order(root);
    out.clear();
    for (CanvasEntry& e : entries_) {
        CanvasItem* item = e.item.get();
        const DrawList& drawing = item->recorded();
        if (drawing.empty()) continue;
        if (e.clipped) {
            // Drawings wholly outside their clip (list rows scrolled away) are not sent at all.
            Rect bounds = e.transform.apply(item->recorded_bounds());
            if (e.clip.empty() || !overlaps(bounds, e.clip)) continue;
            out.push_clip(e.clip);
        }
        out.append(drawing, e.transform, e.modulate * item->self_modulate());
        if (e.clipped) out.pop_clip();
    }
}

}  // namespace zf
