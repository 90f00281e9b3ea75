/*
 * Ties a button to a popup list that holds the items, while the button keeps only the selected
 * index. A press places the list and opens it; the index pressed there comes back through a
 * signal, is selected and then announced. The minimum width depends on the item texts, so adding
 * or clearing items asks for a new measurement.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace zf {

namespace {

constexpr Vec2 DRAWN_ARROW{12, 7};

}  // namespace

DropDown::DropDown(std::string name) : Button({}, std::move(name)) {
    set_h_align(HorizontalAlign::Left);
    auto* layer = add_child(std::make_unique<CanvasLayer>(POPUP_LAYER, "PopupLayer"), true);
    popup_ = layer->add_child(std::make_unique<PopupList>("Popup"));
    popup_->index_pressed.connect(this, [this](int index) {
        // Selecting comes first, so handlers of item_selected already read the new index from
        // selected().
        select(index);
        item_selected.emit(index);
    });
    pressed.connect(this, [this] { open_list(); });
}

void DropDown::add_item(std::string text, int id) {
    popup_->add_item(std::move(text), id);
    update_minimum_size();
}

void DropDown::clear() {
    popup_->clear();
    select(-1);
    update_minimum_size();
}

void DropDown::select(int index) {
    // An index outside the list counts as no selection: with three items, select(3) stores -1 and
    // empties the text.
    selected_ = index >= 0 && index < item_count() ? index : -1;
    set_text(selected_ >= 0 ? item_text(selected_) : std::string());
}

void DropDown::open_list() {
    const Rect at = global_rect();
    popup_->set_min_width(at.w);
    popup_->popup_at({at.x, at.y + at.h});
}

Vec2 DropDown::arrow_size() const {
    const TextureId icon = theme_icon("arrow");
    if (!icon) return DRAWN_ARROW;
    const TextureInfo info = texture_info(icon);
    return {float(info.width), float(info.height)};
}

float DropDown::reserved_right() const { return arrow_size().x + theme_constant("arrow_margin"); }

Vec2 DropDown::minimum_size() const {
    // Room for the widest item, whichever is selected.
    Vec2 least = Button::minimum_size();
    // Taking off the current text leaves the fixed part of the width. With a least width of 100, a
    // current text of 60 and a widest item of 80, the result is 40 + 80 = 120.
    const float without_text = least.x - text_size(text()).x;
    for (int i = 0; i < item_count(); ++i) least.x = std::max(least.x, without_text + text_size(item_text(i)).x);
    return least;
}

void DropDown::draw(DrawList& list) {
    Button::draw(list);
    const Rect content = child_area();
    const Vec2 arrow = arrow_size();
    // Right-aligned and vertically centred, then floored to whole coordinates: a height of 30 and
    // an arrow of 7 give an offset of 11.5, drawn at 11 when content.y is 0.
    const Vec2 at{std::floor(content.x + content.w - arrow.x), std::floor(content.y + (content.h - arrow.y) * 0.5f)};
    if (const TextureId icon = theme_icon("arrow")) {
        list.add_textured_rect(icon, {at.x, at.y, arrow.x, arrow.y}, {0, 0, 1, 1}, Color{1, 1, 1, 1});
        return;
    }
    const Vec2 points[3] = {at, at + Vec2{arrow.x, 0}, at + Vec2{arrow.x * 0.5f, arrow.y}};
    list.add_polygon(points, theme_color(disabled() ? "font_disabled_color" : "font_color"));
}

}  // namespace zf
