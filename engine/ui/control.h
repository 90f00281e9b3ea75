// Controls: the canvas items that menus are built from.
//
// Geometry is in layout pixels relative to the parent control (or to the viewport for a
// control whose parent is not a control). A control inside a container is placed by that
// container; any other control is placed by its anchors and offsets: each edge sits at
// anchor * parent size + offset, and when that rectangle is smaller than the control's
// minimum size it grows the way its grow direction says. set_position and set_size move
// the offsets so that the anchors keep holding the control where it was put.
//
// Layout runs before each frame is drawn (gui_layout, installed by gui_install): minimum
// sizes bottom-up (cached until something that affects one changes, see
// update_minimum_size), then placement top-down. Pivot and scale change drawing and picking,
// never layout.
//
// Input: the Gui (gui.h) picks the front-most control under the pointer and hands it the
// event in local coordinates: first to on_gui_input's handlers, then to gui_input(). With
// mouse filter Stop the event ends there; with Pass it goes on to the parent controls (up to
// the first Stop, or until a handler calls accept_event); Ignore controls are invisible to
// picking. A held contact's events are shown first to the controls that hold its control
// (watch_pointer), so a scroll area can turn a press on a button into a drag-scroll. The
// wheel goes on through controls that stop presses until a scroll area takes it.
// Only controls that are focusable (text fields) take keyboard focus.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/input.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_item.h"
#include "engine/ui/theme.h"

namespace zf {

enum class MouseFilter { Stop, Pass, Ignore };

// How a container sizes a child along one axis. Without FILL the child keeps its minimum
// size, placed at the start, centre or end of its cell. EXPAND makes the child share the
// container's space with its expanding siblings in proportion to their stretch ratios (a
// child whose minimum is larger than its share keeps its minimum), so equal ratios give
// equal sizes whatever the children hold.
enum SizeFlags : uint32_t {
    SIZE_SHRINK_BEGIN = 0,
    SIZE_FILL = 1,
    SIZE_EXPAND = 2,
    SIZE_EXPAND_FILL = SIZE_FILL | SIZE_EXPAND,
    SIZE_SHRINK_CENTER = 4,
    SIZE_SHRINK_END = 8,
};

// Which way a control grows when its anchored rectangle is below its minimum size.
enum class GrowDirection { Begin, End, Both };

enum class LayoutPreset {
    TopLeft, TopRight, BottomLeft, BottomRight,
    CenterTop, CenterBottom, Center,
    TopWide,     // a strip along the top edge
    BottomWide,  // a strip along the bottom edge, growing upward
    FullRect,    // the whole parent
};

// The part of box left for content by a style's content margins (all of it without a style).
Rect style_content_rect(const StyleBox* style, const Rect& box);

class Control : public CanvasItem {
public:
    explicit Control(std::string name = {});
    ~Control() override;

    // The name of the control's entries in the default theme.
    virtual std::string_view theme_type() const { return "Control"; }

    // --- Geometry ----------------------------------------------------------------------
    Vec2 position() const { return position_; }
    Vec2 size() const { return size_; }
    Rect rect() const { return {position_.x, position_.y, size_.x, size_.y}; }
    void set_position(Vec2 position);
    // Never below the minimum size; applied at once.
    void set_size(Vec2 size);
    // Shrinks to the minimum size at once (a label to its text).
    void reset_size() { set_size({0, 0}); }
    // Rectangle on screen (layout pixels), pivot, scale and layers included.
    Rect global_rect() const;

    // --- Minimum size ------------------------------------------------------------------
    Vec2 custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 size);
    // The larger of the custom minimum and what the content needs.
    Vec2 combined_minimum_size() const;
    // Tells layout that this control's minimum size may have changed; any property change
    // that affects it calls this.
    void update_minimum_size();

    // --- Anchors and offsets (they place the control at the next layout pass) -----------
    float anchor(Side side) const { return anchors_[index(side)]; }
    void set_anchor(Side side, float value) { anchors_[index(side)] = value; }
    float offset(Side side) const { return offsets_[index(side)]; }
    void set_offset(Side side, float value) { offsets_[index(side)] = value; }
    void set_anchors(float left, float top, float right, float bottom);
    void set_offsets(float left, float top, float right, float bottom);
    // Anchors, offsets and grow directions of a preset; margin keeps the control that far
    // inside the parent's edges it is anchored to (x from the left or right, y from the top
    // or bottom). The control keeps its current size (its minimum when that is larger).
    void set_anchors_and_offsets_preset(LayoutPreset preset, Vec2 margin = {});
    GrowDirection grow_horizontal() const { return grow_h_; }
    void set_grow_horizontal(GrowDirection d) { grow_h_ = d; }
    GrowDirection grow_vertical() const { return grow_v_; }
    void set_grow_vertical(GrowDirection d) { grow_v_ = d; }

    // --- Size flags (used by containers) -----------------------------------------------
    uint32_t h_size_flags() const { return h_flags_; }
    void set_h_size_flags(uint32_t flags) { h_flags_ = flags; update_minimum_size(); }
    uint32_t v_size_flags() const { return v_flags_; }
    void set_v_size_flags(uint32_t flags) { v_flags_ = flags; update_minimum_size(); }
    float stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(float ratio) { stretch_ratio_ = ratio; }

    // --- Pivot and scale (drawing and picking only) ------------------------------------
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    Transform2D local_transform() const override { return Transform2D::placed(position_, scale_, pivot_); }

    // --- Clipping ----------------------------------------------------------------------
    bool clip_contents() const { return clip_contents_; }
    void set_clip_contents(bool on) { clip_contents_ = on; }
    bool child_clip_rect(Rect& out) const override;

    // --- Theme overrides ---------------------------------------------------------------
    void add_theme_font_override(std::string_view name, std::shared_ptr<Font> font);
    void add_theme_font_size_override(std::string_view name, float size);
    void add_theme_color_override(std::string_view name, Color color);
    void add_theme_constant_override(std::string_view name, float value);
    void add_theme_style_override(std::string_view name, std::shared_ptr<StyleBox> style);
    void add_theme_icon_override(std::string_view name, TextureId icon);
    void remove_theme_font_override(std::string_view name);
    void remove_theme_font_size_override(std::string_view name);
    void remove_theme_color_override(std::string_view name);
    void remove_theme_constant_override(std::string_view name);
    void remove_theme_style_override(std::string_view name);
    void remove_theme_icon_override(std::string_view name);

    // What the control draws with: its override, else the default theme's entry for its type.
    const Font& theme_font(std::string_view name = "font") const;
    float theme_font_size(std::string_view name = "font_size") const;
    Color theme_color(std::string_view name) const;
    float theme_constant(std::string_view name) const;
    const StyleBox* theme_style(std::string_view name) const;  // nullptr when none
    TextureId theme_icon(std::string_view name) const;          // 0 when none

    // --- Input -------------------------------------------------------------------------
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    // Whether a point in local coordinates is on the control (its rectangle by default).
    virtual bool has_point(Vec2 local) const;
    // Called for every event that reaches the control, in local coordinates, before
    // gui_input(); a handler may call accept_event().
    Signal<const InputEvent&> on_gui_input;
    // Ends the propagation of the event being handled (it counts as taken).
    void accept_event();
    bool is_hovered() const { return hovered_; }

    // --- Focus (text fields only) ------------------------------------------------------
    virtual bool focusable() const { return false; }
    bool has_focus() const;
    void grab_focus();
    void release_focus();

    // --- Layout on demand --------------------------------------------------------------
    // Places this control's children (and theirs) now, from the control's current rectangle.
    void layout_now();

    // --- Called by the Gui and by parents ----------------------------------------------
    void handle_input(const InputEvent& local_event);
    void set_hovered(bool hovered);
    void set_focused(bool focused);
    // The pointer that pressed this control was taken over (by a drag-scroll): forget the press.
    virtual void pointer_cancelled() {}
    // Sees every press, move and release of a contact held on this control or on one inside
    // it, in local coordinates, outermost control first and before the contact's own control
    // handles it, whatever the mouse filters; a watcher may take the contact over
    // (gui_take_pointer), and the event then goes to it instead.
    virtual void watch_pointer(const InputEvent& /*local_event*/) {}
    // Whether this control is still watching a held contact to decide whether it takes it
    // (a scroll area waiting to see which way a press moves).
    virtual bool deciding_pointer(int /*pointer_id*/) const { return false; }
    // A control inside this one took the focus.
    virtual void descendant_focused(Control& /*focused*/) {}
    // Sets the rectangle a parent chose; the size is not taken below the minimum.
    void place(Rect rect);
    // Places children and then their subtrees; the layout pass calls this top-down.
    void layout_subtree();
    // Places a child from its anchors inside the area (this control's child area).
    static void place_by_anchors(Control& child, const Rect& area);
    // The area in local coordinates that anchored children are placed in.
    virtual Rect child_area() const { return {0, 0, size_.x, size_.y}; }
    void enter_tree() override;
    void exit_tree() override;

protected:
    // What the content needs, without the custom minimum. Plain controls need nothing.
    virtual Vec2 minimum_size() const { return {0, 0}; }
    // Places the children; by default every child control from its anchors.
    virtual void layout_children();
    // The control's own handling of input, in local coordinates.
    virtual void gui_input(const InputEvent& /*event*/) {}
    virtual void hover_changed() {}
    virtual void focus_changed() {}
    // After the size changed (drawing is already queued).
    virtual void resized() {}
    // A property changed that affects drawing and maybe the minimum size.
    void changed() { queue_redraw(); update_minimum_size(); }
    // Size of the area this control is placed in by anchors.
    Rect parent_area() const;
    // The control's parent when that is a control.
    Control* parent_control() const;

private:
    Vec2 position_{0, 0};
    Vec2 size_{0, 0};
    Vec2 custom_minimum_size_{0, 0};
    std::array<float, 4> anchors_{0, 0, 0, 0};  // left, top, right, bottom
    std::array<float, 4> offsets_{0, 0, 0, 0};
    GrowDirection grow_h_ = GrowDirection::End;
    GrowDirection grow_v_ = GrowDirection::End;
    uint32_t h_flags_ = SIZE_FILL;
    uint32_t v_flags_ = SIZE_FILL;
    float stretch_ratio_ = 1;
    Vec2 pivot_{0, 0};
    Vec2 scale_{1, 1};
    bool clip_contents_ = false;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    bool hovered_ = false;
    bool focused_ = false;
    ThemeItems overrides_;
    mutable Vec2 min_cache_{0, 0};
    mutable uint64_t min_cache_generation_ = 0;

    static constexpr int index(Side side) { return static_cast<int>(side); }
    void set_rect_internal(Vec2 position, Vec2 size);
};

// Downcast by trait, for the per-frame layout walks; null when the node is not a control.
inline Control* as_control(Node* n) { return n && (n->traits() & NODE_CONTROL) ? static_cast<Control*>(n) : nullptr; }

}  // namespace zf
