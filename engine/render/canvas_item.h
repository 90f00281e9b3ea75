// Canvas items: nodes that draw.
//
// Drawing is retained. An item records its drawing (draw() and anyone connected to
// on_draw) into its own draw list when a redraw has been requested, in local coordinates;
// every frame the compositor replays the recorded lists, transformed, tinted and clipped.
// Visibility is inherited (a hidden item hides its subtree); modulate multiplies into the
// children, self_modulate tints the item alone. Opacity 0 is not hidden.
//
// Layers: items under a CanvasLayer draw in that layer, ordered by its integer order; all
// others draw in the world layer (order 0), the only one a Camera2D's offset moves. Inside
// a layer items draw in tree order, sorted (stably) by z index, which adds up from parent
// to child like positions do.
#pragma once

#include <span>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/types.h"
#include "engine/render/draw_list.h"

namespace zf {

class CanvasItem : public Node {
public:
    CanvasItem() { add_traits(NODE_CANVAS_ITEM); }
    explicit CanvasItem(std::string name) : Node(std::move(name)) { add_traits(NODE_CANVAS_ITEM); }

    bool visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and every canvas ancestor visible, and inside the tree.
    bool is_visible_in_tree() const;

    Color modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    float opacity() const { return modulate_.a; }
    void set_opacity(float a) { modulate_.a = a; }
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }

    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }

    // Asks for draw() to run again before the next frame is drawn.
    void queue_redraw() { redraw_requested_ = true; }
    bool redraw_requested() const { return redraw_requested_; }
    // Custom drawing; override, or connect to on_draw from outside.
    virtual void draw(DrawList& /*list*/) {}
    Signal<DrawList&> on_draw;
    // The recorded drawing, recorded anew first when a redraw was requested.
    const DrawList& recorded();
    // The box around every vertex of the recorded drawing, in local coordinates (empty
    // when nothing is drawn); valid after recorded().
    const Rect& recorded_bounds() const { return recorded_bounds_; }
    // What of the recorded drawing is opaque (see opaque_rects); valid after recorded().
    std::span<const Rect> recorded_opaque() const { return {recorded_opaque_, size_t(recorded_opaque_count_)}; }
    // Rectangles, in local coordinates, that the item's drawing covers with opaque pixels, so
    // that items wholly beneath one need not be drawn: how many were written (at most two).
    virtual int opaque_rects(Rect* /*out*/) const { return 0; }

    // Local transform relative to the parent canvas item (or layer).
    virtual Transform2D local_transform() const { return {}; }
    // Transform to layout pixels on screen, camera included for the world layer.
    Transform2D global_transform() const;
    // When the item clips its children: the clip rectangle in local coordinates.
    virtual bool child_clip_rect(Rect& /*out*/) const { return false; }

    Signal<> visibility_changed;

    void enter_tree() override { queue_redraw(); }

private:
    bool visible_ = true;
    Color modulate_{1, 1, 1, 1};
    Color self_modulate_{1, 1, 1, 1};
    int z_index_ = 0;
    bool redraw_requested_ = true;
    DrawList recorded_;
    Rect recorded_bounds_{};
    Rect recorded_opaque_[2]{};
    int recorded_opaque_count_ = 0;
};

// A 2D node placed by position and scale.
class Node2D : public CanvasItem {
public:
    using CanvasItem::CanvasItem;

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    Transform2D local_transform() const override { return {position_, scale_}; }

private:
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
};

// A drawing layer with an integer order and its own transform; cameras do not move it.
class CanvasLayer : public Node {
public:
    explicit CanvasLayer(int layer = 1, std::string name = "CanvasLayer") : Node(std::move(name)), layer_(layer) {
        add_traits(NODE_CANVAS_LAYER);
    }

    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }
    const Transform2D& transform() const { return transform_; }
    void set_transform(const Transform2D& t) { transform_ = t; }
    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }

private:
    int layer_;
    Transform2D transform_;
    bool visible_ = true;
};

// The world layer's camera: fixed at the top-left, only its offset changes (screen shake).
// The camera that entered the tree last is the current one.
class Camera2D : public Node {
public:
    using Node::Node;
    ~Camera2D() override;

    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o) { offset_ = o; }

    void enter_tree() override;
    void exit_tree() override;

    // The current camera's offset, or zero.
    static Vec2 current_offset();

private:
    Vec2 offset_{0, 0};
};

// Downcasts by trait, for the per-frame walks; null when the node is not one.
inline CanvasItem* as_canvas_item(Node* n) {
    return n && (n->traits() & NODE_CANVAS_ITEM) ? static_cast<CanvasItem*>(n) : nullptr;
}
inline const CanvasItem* as_canvas_item(const Node* n) {
    return n && (n->traits() & NODE_CANVAS_ITEM) ? static_cast<const CanvasItem*>(n) : nullptr;
}
inline CanvasLayer* as_canvas_layer(Node* n) {
    return n && (n->traits() & NODE_CANVAS_LAYER) ? static_cast<CanvasLayer*>(n) : nullptr;
}
inline const CanvasLayer* as_canvas_layer(const Node* n) {
    return n && (n->traits() & NODE_CANVAS_LAYER) ? static_cast<const CanvasLayer*>(n) : nullptr;
}

}  // namespace zf
