// Popup list: a list of items that opens at a point and closes on a choice or on a press
// anywhere outside its panel (that press goes no further).
//
// The list covers the whole viewport while open, so it must sit in a layer above everything
// else: put it in a CanvasLayer of order POPUP_LAYER (a drop-down does this for its own list).
// Items carry an id (their index unless given); choosing one closes the list and sends
// `index_pressed` and `id_pressed`. The panel is as wide as the widest item, at least the
// minimum width, and is kept on screen.
//
// Theme: styles "panel" and "hover" (behind the item under the pointer), colours
// "font_color" and "font_hover_color", constant "v_separation" between items, font "font"
// and size "font_size".
//
// The system back request closes the open lists and does nothing more (the Gui asks
// close_open_popup_lists before the screen sees the request), as the player expects of a
// list laid over the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace zf {

inline constexpr int POPUP_LAYER = 100;

class PopupList : public Control {
public:
    explicit PopupList(std::string name = {});
    std::string_view theme_type() const override { return "PopupList"; }

    void add_item(std::string text, int id = -1);
    void clear();
    int item_count() const { return int(items_.size()); }
    const std::string& item_text(int index) const;
    int item_id(int index) const;
    float min_width() const { return min_width_; }
    void set_min_width(float width);

    // Opens with the panel's top-left corner at a screen position.
    void popup_at(Vec2 screen_pos);
    void close();
    bool is_open() const { return visible(); }
    // The item under the pointer (-1 for none) and the panel, in local coordinates.
    int highlighted() const { return highlighted_; }
    Rect panel_rect() const;
    Rect item_rect(int index) const;

    Signal<int> index_pressed;
    Signal<int> id_pressed;

    bool has_point(Vec2) const override { return true; }
    void draw(DrawList& list) override;

protected:
    void gui_input(const InputEvent& event) override;

private:
    struct Item {
        std::string text;
        int id;
    };
    std::vector<Item> items_;
    float min_width_ = 0;
    Vec2 opened_at_{0, 0};
    int highlighted_ = -1;
    int pressed_item_ = -1;

    float item_height() const;
    int item_at(Vec2 pos) const;
    void set_highlighted(int index);
};

// Closes every open list that is on screen; true when there was one.
bool close_open_popup_lists();

}  // namespace zf
