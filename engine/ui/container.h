// Containers: controls that place their children themselves.
//
// A container places its visible, non-internal child controls each layout pass; their
// anchors and offsets do not count there, only their minimum sizes and size flags. A child of
// minimum size 0 x 0 takes no room of its own. Containers let pointer input pass by default;
// the panel container (like a panel) and the scroll area stop it.
#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace zf {

class Container : public Control {
public:
    explicit Container(std::string name = {});

protected:
    // The children this container places, in order.
    std::vector<Control*> managed_children() const;
    // Places a child inside a cell by its size flags, on whole pixels.
    static void fit_child_in_rect(Control& child, Rect cell);
    // The largest combined minimum size among the managed children.
    Vec2 largest_child_minimum() const;
};

// One slot of a row or column when space is shared out: its minimum, whether it expands, and
// its share of the expansion.
struct SpaceSlot {
    float minimum = 0;
    bool expand = false;
    float ratio = 1;
};

// Sizes of the slots in `available` room: expanding slots split the room left by the others
// by their ratios, keeping their minimum when their share is smaller; the others keep their
// minimum.
std::vector<float> share_space(const std::vector<SpaceSlot>& slots, float available);

// Keeps its children inside per-side margins (theme constants margin_left, margin_top,
// margin_right, margin_bottom).
class MarginContainer : public Container {
public:
    using Container::Container;
    std::string_view theme_type() const override { return "MarginContainer"; }

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;

private:
    BoxSides margins() const;
};

// Centres each child at its minimum size.
class CenterContainer : public Container {
public:
    using Container::Container;
    std::string_view theme_type() const override { return "CenterContainer"; }

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;
};

// Draws the style "panel" and fits its children inside that style's content margins.
class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = {});
    std::string_view theme_type() const override { return "PanelContainer"; }
    void draw(DrawList& list) override;
    int opaque_rects(Rect* out) const override;

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;
};

}  // namespace zf
