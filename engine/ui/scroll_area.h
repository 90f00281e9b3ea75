// Scroll area: shows a window onto content larger than itself.
//
// Each axis has a mode: Disabled (no scrolling; the content is exactly as wide (high) as the
// view, and the area asks for the content's minimum on that axis), Auto (a bar shows when the
// content is larger than the view), AlwaysShow and NeverShow (scrolls without a bar). A
// shown bar takes its thickness from the view. Offsets are whole pixels from 0 to their
// maximum; setting one clamps it to the maximum of the last layout.
//
// The content scrolls by the wheel, by dragging its bars, and by dragging the content itself
// with a finger or the held left mouse button. A press anywhere inside the area (on a button,
// a toggle or a slider as much as on the background; not on the area's own bars) is watched
// until it leaves the dead zone, GUI_DRAG_THRESHOLD px from where it began; its direction is
// then the axis it moved farther along. Along an axis the area can scroll, the area takes the
// contact over: the control it started on is cancelled (no click, no change) and the content
// follows the pointer from where the press began. Along the other axis the press stays with
// its control (a sideways drag moves a slider). Nested areas decide outermost first, so a
// sideways carousel inside a vertical page gets the sideways drags and the page the others.
// With follow_focus, a text field inside that takes the focus is scrolled into view. The
// content is clipped to the area.
#pragma once

#include "engine/ui/container.h"
#include "engine/ui/scroll_bar.h"

namespace zf {

enum class ScrollMode { Disabled, Auto, AlwaysShow, NeverShow };

class ScrollArea : public Container {
public:
    explicit ScrollArea(std::string name = {});
    std::string_view theme_type() const override { return "ScrollArea"; }

    ScrollMode h_mode() const { return h_mode_; }
    void set_h_mode(ScrollMode mode);
    ScrollMode v_mode() const { return v_mode_; }
    void set_v_mode(ScrollMode mode);

    int h_scroll() const { return scroll_x_; }
    int v_scroll() const { return scroll_y_; }
    void set_h_scroll(int offset);
    void set_v_scroll(int offset);
    int h_scroll_max() const { return max_x_; }
    int v_scroll_max() const { return max_y_; }

    bool follow_focus() const { return follow_focus_; }
    void set_follow_focus(bool on) { follow_focus_ = on; }
    // Scrolls so that a control inside the area is in view (as far as it fits).
    void ensure_visible(const Control& control);

    // The bars, for styling (thickness, track and knob looks).
    ScrollBar* h_bar() const { return h_bar_; }
    ScrollBar* v_bar() const { return v_bar_; }
    // The part of the area the content shows in (without the shown bars), local coordinates.
    Rect view_rect() const;

    bool child_clip_rect(Rect& out) const override;
    void descendant_focused(Control& focused) override;
    void watch_pointer(const InputEvent& event) override;
    bool deciding_pointer(int pointer_id) const override;
    void pointer_cancelled() override { drag_ = Drag{}; }

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;
    void gui_input(const InputEvent& event) override;
    // A drag cut off by leaving the tree never sees its release: the next visit starts afresh.
    void exit_tree() override {
        drag_ = Drag{};
        Container::exit_tree();
    }

private:
    ScrollMode h_mode_ = ScrollMode::Auto;
    ScrollMode v_mode_ = ScrollMode::Auto;
    int scroll_x_ = 0, scroll_y_ = 0;
    int max_x_ = 0, max_y_ = 0;
    bool follow_focus_ = false;
    Handle<Control> follow_pending_;
    ScrollBar* h_bar_;
    ScrollBar* v_bar_;

    struct Drag {
        bool tracking = false;  // a press held inside the area is being followed
        bool dragging = false;  // ... it has become a drag-scroll
        int pointer_id = -1;
        Vec2 start;
        int start_x = 0, start_y = 0;
    } drag_;

    bool scrolls_x() const { return h_mode_ != ScrollMode::Disabled && max_x_ > 0; }
    bool scrolls_y() const { return v_mode_ != ScrollMode::Disabled && max_y_ > 0; }
    bool on_bar(Vec2 local) const;
    void keep_bars_on_top();
    void place_content(Vec2 content_size);
    void decide_drag(const InputEvent& event);
    void follow_drag(const InputEvent& event);
    bool wheel(const InputEvent& event);
};

}  // namespace zf
