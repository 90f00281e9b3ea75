/*
 * Records what canvas items draw, keeping each recording until a redraw is requested, and works
 * out visibility and placement by walking up the parents at each call. Cameras share one list,
 * whose last entry shifts the items that have no layer above them.
 */
#include "engine/render/canvas_item.h"

#include <algorithm>
#include <vector>

namespace zf {

void CanvasItem::set_visible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
    if (!is_inside_tree()) return false;
    for (const Node* n = this; n; n = n->parent()) {
        if (auto* item = as_canvas_item(n); item && !item->visible_) return false;
        if (auto* layer = as_canvas_layer(n); layer && !layer->visible()) return false;
    }
    return true;
}

// The smallest rectangle holding every vertex of a list.
static Rect vertex_bounds(const DrawList& list) {
    if (list.vertices.empty()) return {};
    Vec2 lo = list.vertices[0].pos, hi = lo;
    for (const DrawVertex& v : list.vertices) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

const DrawList& CanvasItem::recorded() {
    if (redraw_requested_) {
        // Cleared before drawing, so that a redraw requested by draw() or an on_draw listener
        // stays pending for the next call.
        redraw_requested_ = false;
        recorded_.clear();
        draw(recorded_);
        on_draw.emit(recorded_);
        recorded_bounds_ = vertex_bounds(recorded_);
        // This count becomes a span's length, so it is held to the array's two entries.
        recorded_opaque_count_ = std::clamp(opaque_rects(recorded_opaque_), 0, 2);
    }
    return recorded_;
}

Transform2D CanvasItem::global_transform() const {
    Transform2D xf = local_transform();
    for (const Node* n = parent(); n; n = n->parent()) {
        if (auto* item = as_canvas_item(n)) {
            xf = item->local_transform() * xf;
        } else if (auto* layer = as_canvas_layer(n)) {
            return layer->transform() * xf;
        }
    }
    // Reached only with no layer above: a camera offset of (5, 0) puts an item at x 100 on x 95.
    return Transform2D::translation(-Camera2D::current_offset()) * xf;
}

// --- Camera ------------------------------------------------------------------------------

static std::vector<Camera2D*> g_cameras;  // in order of entry; the last is current

// Keeps a dangling pointer out of the list if the camera is destroyed while still entered; erasing
// an absent one does nothing.
Camera2D::~Camera2D() { std::erase(g_cameras, this); }

void Camera2D::enter_tree() { g_cameras.push_back(this); }

void Camera2D::exit_tree() { std::erase(g_cameras, this); }

Vec2 Camera2D::current_offset() { return g_cameras.empty() ? Vec2{} : g_cameras.back()->offset_; }

}  // namespace zf
