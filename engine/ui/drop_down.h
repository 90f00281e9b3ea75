// Drop-down: a button showing the selected item of a list; pressing it opens the list (a
// PopupList in its own layer above everything) under the button, as wide as the button.
// Choosing an item selects it and sends `item_selected`; select() from code sends nothing.
//
// Theme: the button's styles and colours under the type "DropDown", icon "arrow" (a drawn
// triangle when none; an empty image hides it) and constant "arrow_margin" between the text
// and the arrow. The list's look is set on popup().
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/popup_list.h"

namespace zf {

class DropDown : public Button {
public:
    explicit DropDown(std::string name = {});
    std::string_view theme_type() const override { return "DropDown"; }

    void add_item(std::string text, int id = -1);
    void clear();
    int item_count() const { return popup_->item_count(); }
    const std::string& item_text(int index) const { return popup_->item_text(index); }
    int item_id(int index) const { return popup_->item_id(index); }
    // Selects an item (-1 for none) and shows its text; sends nothing.
    void select(int index);
    int selected() const { return selected_; }
    int selected_id() const { return item_id(selected_); }

    PopupList* popup() const { return popup_; }
    Signal<int> item_selected;

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;
    float reserved_right() const override;

private:
    PopupList* popup_;
    int selected_ = -1;

    Vec2 arrow_size() const;
    void open_list();
};

}  // namespace zf
