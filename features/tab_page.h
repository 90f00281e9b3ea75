// The frame the statistics and the shop page share, and the small builders both use: a page
// of the viewport's size kept clear of the menu's header and navigation bar, a header row
// 660 px wide, a separator in the theme's colour, and a vertical scroll box holding one column
// of cards.
#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"
#include "engine/render/style_box.h"
#include "engine/render/texture.h"
#include "kit/game_images.h"
#include "kit/labels.h"

namespace zf {

class Button;
class Control;
class HBoxContainer;
class Label;
class MainMenu;
class Node;
class ScrollArea;
class VBoxContainer;

struct TabPageFrame {
    std::unique_ptr<Control> page;
    HBoxContainer* header = nullptr;
    ScrollArea* scroll = nullptr;
    VBoxContainer* column = nullptr;  // the page's cards, top to bottom
};

// side_margin left and right; column_gap between the cards.
TabPageFrame build_tab_page_frame(MainMenu& menu, const std::string& name, float side_margin, float column_gap);

// The accent scroll bar of the pages and the shop's carousels, thickness px wide.
void style_page_scroll_bar(ScrollArea& scroll, const MainMenu& menu, float thickness, bool vertical);

// A page card's look: a face, a rim thicker at the bottom, rounded corners and a soft shadow.
std::shared_ptr<StyleBoxFlat> page_card_look(Color face, Color border, float bottom_border, float corner,
                                             BoxSides margins);
// A card of a page in that look, holding a column (returned) spaced by separation.
VBoxContainer* add_page_card(Node& parent, const std::string& name, std::shared_ptr<StyleBoxFlat> look,
                             float separation);

// A label in the menu font.
Label* add_menu_label(Node& parent, const MainMenu& menu, const std::string& text, float size, Color color,
                      const std::string& name = {});

// A button in the menu font whose text keeps one colour in every state; the caller gives
// it its look (apply_3d_style_to_button).
Button* add_menu_button(Node& parent, const MainMenu& menu, const std::string& text, float size, Color color,
                        Vec2 min_size, const std::string& name = {});

// The image drawn at most size, kept in proportion and centred; nothing (nullptr) for 0.
Control* add_icon(Node& parent, TextureId image, Vec2 size, const std::string& name = {});

// A blank strip of the given height (room under the last card for the navigation bar).
void add_blank_strip(Node& parent, float height);

}  // namespace zf
