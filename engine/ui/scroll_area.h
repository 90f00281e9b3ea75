// Scroll area: shows a window onto content larger than itself.
//
// Each axis has a mode: Disabled (no scrolling; the content is exactly as wide (high) as the
// view, and the area asks for the content's minimum on that axis), Auto (a bar shows when the
// content is larger than the view), AlwaysShow and NeverShow (scrolls without a bar). A
// shown bar takes its thickness from the view. Offsets are whole pixels from 0 to their
// maximum; setting one clamps it to the maximum of the last layout.
//
// The content scrolls by the wheel, by dragging its bars, and by dragging the content itself
// with a finger or the held left mouse button: once a press inside the area (on the area, or
// on a child that passes pointer input on) moves farther than GUI_DRAG_THRESHOLD along an
// axis that can scroll, the area takes the contact over, the press of the control it started
// on is cancelled, and the content follows the pointer from where the press began. With
// follow_focus, a text field inside that takes the focus is scrolled into view. The content is
// clipped to the area.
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

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;
    void gui_input(const InputEvent& event) override;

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
        bool tracking = false;  // a press is held inside the area
        bool dragging = false;  // ... and has become a drag-scroll
        int pointer_id = -1;
        Vec2 start;
        int start_x = 0, start_y = 0;
    } drag_;

    void keep_bars_on_top();
    void place_content(Vec2 content_size);
    void drag_move(const InputEvent& event);
    bool wheel(const InputEvent& event);
};

}  // namespace zf
