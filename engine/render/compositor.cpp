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
    if (auto* layer = as_canvas_layer(node)) {
        if (!layer->visible()) return;
        here = Context{};
        here.layer = layer->layer();
        here.transform = layer->transform();
    } else if (auto* item = as_canvas_item(node)) {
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

// A rectangle with a negative size (a mirroring scale) turned the right way round.
static Rect upright(Rect r) {
    if (r.w < 0) r.x += r.w, r.w = -r.w;
    if (r.h < 0) r.y += r.h, r.h = -r.h;
    return r;
}

static bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Walking from the front, marks the items not to send: those that draw nothing, those wholly
// outside their clip (list rows scrolled away), and those wholly beneath the opaque part of
// an item drawn after them (an open dialog's panel over the page). Only untinted opacity
// counts, and only the larger opaque rectangles are kept.
void Compositor::find_unsent() {
    constexpr size_t MAX_OCCLUDERS = 8;
    constexpr float MIN_OCCLUDER_AREA = 64 * 64;
    unsent_.assign(entries_.size(), true);
    occluders_.clear();
    for (size_t i = entries_.size(); i-- > 0;) {
        const CanvasEntry& e = entries_[i];
        CanvasItem* item = e.item.get();
        if (item->recorded().empty()) continue;
        Rect bounds = upright(e.transform.apply(item->recorded_bounds()));
        if (e.clipped) {
            if (e.clip.empty() || !overlaps(bounds, e.clip)) continue;
            bounds = bounds.intersect(e.clip);
        }
        const bool beneath = std::any_of(occluders_.begin(), occluders_.end(),
                                         [&](const Rect& occluder) { return contains(occluder, bounds); });
        if (beneath) continue;
        unsent_[i] = false;
        if ((e.modulate * item->self_modulate()).a < 1.0f) continue;
        for (const Rect& opaque : item->recorded_opaque()) {
            Rect screen = upright(e.transform.apply(opaque));
            if (e.clipped) screen = screen.intersect(e.clip);
            if (screen.w * screen.h >= MIN_OCCLUDER_AREA && occluders_.size() < MAX_OCCLUDERS)
                occluders_.push_back(screen);
        }
    }
}

void Compositor::build(Node& root, DrawList& out) {
    order(root);
    find_unsent();
    out.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (unsent_[i]) continue;
        const CanvasEntry& e = entries_[i];
        CanvasItem* item = e.item.get();
        if (e.clipped) out.push_clip(e.clip);
        out.append(item->recorded(), e.transform, e.modulate * item->self_modulate());
        if (e.clipped) out.pop_clip();
    }
}

}  // namespace zf
