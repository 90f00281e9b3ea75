// Style boxes: how a control's background is drawn, and how far its content keeps from the edges.
//
// A style box is plain data plus a draw routine. Controls share them through
// std::shared_ptr<StyleBox> and clone one before changing it for a single state (pressed,
// hovered). Three kinds:
// - StyleBoxFlat: a filled box with per-side borders drawn inside it, per-corner rounding, a soft
//   shadow and optionally feathered edges.
// - StyleBoxEmpty: draws nothing; only its content margins count.
// - StyleBoxLine: a horizontal or vertical line across the middle of the rectangle.
// flat_box() builds a flat box in one call; every box of the engine and the game starts there.
#pragma once

#include <memory>

#include "engine/core/types.h"
#include "engine/render/draw_list.h"

namespace zf {

enum class Side { Left, Top, Right, Bottom };

// One value per side of a box.
struct BoxSides {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr BoxSides all(float v) { return {v, v, v, v}; }
    constexpr float operator[](Side s) const {
        return s == Side::Left ? left : s == Side::Top ? top : s == Side::Right ? right : bottom;
    }
    constexpr float& operator[](Side s) {
        return s == Side::Left ? left : s == Side::Top ? top : s == Side::Right ? right : bottom;
    }
};

// One value per corner of a box.
struct BoxCorners {
    float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;

    static constexpr BoxCorners all(float v) { return {v, v, v, v}; }
};

class StyleBox {
public:
    // A side below 0 takes the kind's default (for a flat box, its border width there).
    BoxSides content_margins = BoxSides::all(-1);

    virtual ~StyleBox() = default;

    // Draws the box into rect (in the list's coordinates).
    virtual void draw(DrawList& dl, const Rect& rect) const = 0;
    virtual std::shared_ptr<StyleBox> clone() const = 0;

    // Rectangles inside the drawing of rect that it covers with opaque pixels, for leaving out
    // what lies wholly beneath: how many were written to out (at most two).
    virtual int opaque_rects(const Rect& /*rect*/, Rect* /*out*/) const { return 0; }

    float content_margin(Side side) const;
    // The content margins added up: the least room the box needs.
    Vec2 minimum_size() const;

protected:
    virtual float default_content_margin(Side) const { return 0; }
};

class StyleBoxFlat : public StyleBox {
public:
    Color bg_color{0.6f, 0.6f, 0.6f, 1.0f};
    bool draw_center = true;
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    BoxSides border_width;          // drawn inside the box
    BoxCorners corner_radius;       // clamped to half the box's shorter side
    int corner_detail = 0;          // segments per rounded corner; 0 follows the radius
    Color shadow_color{0, 0, 0, 0.6f};
    float shadow_size = 0;          // width of the shadow's fade beyond the box
    Vec2 shadow_offset{0, 0};
    BoxSides expand_margin;         // grows the drawn box beyond the rect; negative shrinks it
    bool anti_aliased = true;       // 1 px feather outside the box and between border and fill

    void draw(DrawList& dl, const Rect& rect) const override;
    std::shared_ptr<StyleBox> clone() const override { return std::make_shared<StyleBoxFlat>(*this); }
    // An opaque fill (and border): the box less its corners' reach across, and the box less
    // it down.
    int opaque_rects(const Rect& rect, Rect* out) const override;

protected:
    float default_content_margin(Side side) const override { return border_width[side]; }
};

// A flat box with a fill, rounded corners and content margins (below 0: the border widths), and
// no border.
std::shared_ptr<StyleBoxFlat> flat_box(Color fill, float corner, BoxSides margins = BoxSides::all(-1));
// The same with a border of the given colour and widths per side.
std::shared_ptr<StyleBoxFlat> flat_box(Color fill, Color border, BoxSides border_width, float corner,
                                       BoxSides margins = BoxSides::all(-1));

class StyleBoxEmpty : public StyleBox {
public:
    void draw(DrawList&, const Rect&) const override {}
    std::shared_ptr<StyleBox> clone() const override { return std::make_shared<StyleBoxEmpty>(*this); }
};

class StyleBoxLine : public StyleBox {
public:
    Color color{0, 0, 0, 1};
    float thickness = 1;
    bool vertical = false;
    float grow_begin = 0;  // extends the line before the rect's start (left, or top when vertical)
    float grow_end = 0;    // extends it past the rect's end

    void draw(DrawList& dl, const Rect& rect) const override;
    std::shared_ptr<StyleBox> clone() const override { return std::make_shared<StyleBoxLine>(*this); }
};

}  // namespace zf
