/*
 * Shows a themed column of items at a point and turns a press and release on the same item into a
 * choice. popup_at() shows the list and enters it in a shared record of open lists, which close()
 * leaves again and close_open_popup_lists() walks. Rectangles are worked out afresh from the items
 * and the theme on each call, so drawing and hit testing agree.
 */
#include "engine/ui/popup_list.h"

#include <algorithm>

#include "engine/render/text_layout.h"

namespace zf {

namespace {

// A missing style counts as no margins, so sizes still work out without a theme entry.
Vec2 margins_of(const StyleBox* style) { return style ? style->minimum_size() : Vec2{0, 0}; }

// The lists opened and not closed since; freed ones answer gone.
std::vector<Handle<PopupList>>& open_lists() {
    static std::vector<Handle<PopupList>> lists;
    return lists;
}

}  // namespace

PopupList::PopupList(std::string name) : Control(std::move(name)) {
    // Anchored to all four edges of its parent, and hidden until popup_at() shows it.
    set_anchors(0, 0, 1, 1);
    set_grow_horizontal(GrowDirection::Both);
    set_grow_vertical(GrowDirection::Both);
    set_visible(false);
}

void PopupList::add_item(std::string text, int id) {
    const int index = item_count();
    // A negative id stands for the item's index: the third item added without one gets id 2.
    items_.push_back({std::move(text), id < 0 ? index : id});
    queue_redraw();
}

void PopupList::clear() {
    items_.clear();
    // Both are indices into the items just removed.
    highlighted_ = pressed_item_ = -1;
    queue_redraw();
}

const std::string& PopupList::item_text(int index) const {
    // Returned by reference for an index out of range, so it has to outlive the call.
    static const std::string none;
    return index >= 0 && index < item_count() ? items_[size_t(index)].text : none;
}

int PopupList::item_id(int index) const { return index >= 0 && index < item_count() ? items_[size_t(index)].id : -1; }

void PopupList::set_min_width(float width) {
    min_width_ = width;
    queue_redraw();
}

void PopupList::popup_at(Vec2 screen_pos) {
    opened_at_ = screen_pos;
    // A list opened again starts without the highlight or half-made press of last time.
    highlighted_ = pressed_item_ = -1;
    queue_redraw();
    show();
    auto& lists = open_lists();
    // Removes this list's earlier entry, so opening it twice leaves one, and sweeps out handles
    // whose list is gone.
    std::erase_if(lists, [this](const Handle<PopupList>& h) { return !h || h.get() == this; });
    lists.emplace_back(this);
}

void PopupList::close() {
    highlighted_ = pressed_item_ = -1;
    hide();
    std::erase_if(open_lists(), [this](const Handle<PopupList>& h) { return !h || h.get() == this; });
}

bool close_open_popup_lists() {
    // Closing edits the list of open ones: walk a copy.
    const std::vector<Handle<PopupList>> lists = open_lists();
    bool closed = false;
    for (const Handle<PopupList>& handle : lists) {
        PopupList* list = handle.get();
        // An entry can outlast its list's time on screen, for instance when a parent was hidden
        // without close(); such a list must not count as closed.
        if (!list || list->is_queued_for_deletion() || !list->is_inside_tree() || !list->is_visible_in_tree()) continue;
        list->close();
        closed = true;
    }
    return closed;
}

float PopupList::item_height() const {
    // The "hover" margins count for every row, lit or not, so rows keep their height as the
    // highlight moves.
    return theme_font().line_height(theme_font_size()) + margins_of(theme_style("hover")).y;
}

Rect PopupList::panel_rect() const {
    const Vec2 panel_margins = margins_of(theme_style("panel"));
    const Vec2 item_margins = margins_of(theme_style("hover"));
    float widest = 0;
    for (const Item& item : items_) widest = std::max(widest, theme_font().width(item.text, theme_font_size()));
    // A float, so that n - 1 is -1 for an empty list instead of wrapping round; the max below
    // turns it into 0.
    const float n = float(items_.size());
    const float w = std::max(min_width_, widest + item_margins.x + panel_margins.x);
    // Separations lie only between items: three rows of 30 with a separation of 4 and panel
    // margins of 10 give 10 + 90 + 8 = 108.
    const float h = panel_margins.y + n * item_height() + std::max(0.0f, n - 1) * theme_constant("v_separation");
    // Kept on screen: the list is as large as the viewport.
    const float x = std::clamp(opened_at_.x, 0.0f, std::max(0.0f, size().x - w));
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // In a height of 1280, a panel of 300 opened at 1100 moves up to 980; one taller than the
    // viewport starts at 0.
    const float y = std::clamp(opened_at_.y, 0.0f, std::max(0.0f, size().y - h));
    return {x, y, w, h};
}

Rect PopupList::item_rect(int index) const {
    const Rect panel = style_content_rect(theme_style("panel"), panel_rect());
    const float step = item_height() + theme_constant("v_separation");
    return {panel.x, panel.y + float(index) * step, panel.w, item_height()};
}

int PopupList::item_at(Vec2 pos) const {
    for (int i = 0; i < item_count(); ++i)
        if (item_rect(i).contains(pos)) return i;
    // The gaps between rows and the panel's margins belong to no item.
    return -1;
}

void PopupList::set_highlighted(int index) {
    if (index == highlighted_) return;
    highlighted_ = index;
    queue_redraw();
}

void PopupList::gui_input(const InputEvent& event) {
    if (!is_open()) return;
    switch (event.type) {
        case InputType::PointerMove:
            // A finger does not hover, so for touch the highlight is set by the press alone.
            if (!event.is_touch) set_highlighted(item_at(event.pos));
            break;
        case InputType::PointerDown:
            if (!panel_rect().contains(event.pos)) {
                close();
                return;
            }
            // May be -1 for a press on a margin or gap; the release then chooses nothing and the
            // list stays open.
            pressed_item_ = item_at(event.pos);
            set_highlighted(pressed_item_);
            break;
        case InputType::PointerUp: {
            const int chosen = pressed_item_;
            pressed_item_ = -1;
            // Sliding off the pressed item before letting go cancels the choice without closing
            // the list.
            if (chosen < 0 || item_at(event.pos) != chosen) return;
            // Read before the signals go out, so a handler of index_pressed that clears the items
            // does not alter the id sent next. The list is already closed by then, so a handler
            // may open it again.
            const int id = item_id(chosen);
            close();
            index_pressed.emit(chosen);
            id_pressed.emit(id);
            break;
        }
        default: break;
    }
}

void PopupList::draw(DrawList& list) {
    if (items_.empty()) return;
    if (const StyleBox* panel = theme_style("panel")) panel->draw(list, panel_rect());
    const StyleBox* hover = theme_style("hover");
    TextLayoutOptions o;
    o.size = theme_font_size();
    o.v_align = VerticalAlign::Center;
    for (int i = 0; i < item_count(); ++i) {
        const Rect row = item_rect(i);
        const bool lit = i == highlighted_;
        if (lit && hover) hover->draw(list, row);
        TextStyle style;
        style.color = theme_color(lit ? "font_hover_color" : "font_color");
        // The text is inset by the "hover" margins on unlit rows too, so it does not shift when a
        // row lights up.
        const Rect text_box = style_content_rect(hover, row);
        draw_text_layout(list, theme_font(), layout_text(theme_font(), items_[size_t(i)].text, 0, o), text_box, style);
    }
}

}  // namespace zf
