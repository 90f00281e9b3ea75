// The statistics and shop pages' shared frame and builders.
#include "features/tab_page.h"

#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "menu/main_menu.h"

namespace zf {

namespace {

constexpr float HEADER_WIDTH = 660;
constexpr float SEPARATOR_THICKNESS = 3;

struct PageMargins {
    float top, bottom;
};

// Room for the menu's header above and the navigation bar below.
PageMargins page_margins(bool is_tablet) { return is_tablet ? PageMargins{135, 90} : PageMargins{145, 95}; }

// The colour is copied from the theme active at this moment; the entry in ui_separators is how the
// menu can reach this line again afterwards.
HSeparator* add_separator(Node& parent, MainMenu& menu) {
    auto* separator = parent.make_child<HSeparator>("Separator");
    auto line = std::make_shared<StyleBoxLine>();
    line->color = menu.active_theme->bg_bottom;
    line->thickness = SEPARATOR_THICKNESS;
    separator->add_theme_style_override("separator", line);
    separator->add_theme_constant_override("separation", SEPARATOR_THICKNESS);
    menu.ui_separators.emplace_back(separator);
    return separator;
}

}  // namespace

// The returned frame owns the whole tree through page, while header, scroll and column are plain
// pointers into that tree, so they are valid only as long as page lives. The caller fills the
// header and the column; nothing is attached to the menu here apart from the separator's entry in
// its list.
TabPageFrame build_tab_page_frame(MainMenu& menu, const std::string& name, float side_margin, float column_gap) {
    TabPageFrame frame;
    auto page = std::make_unique<MarginContainer>(name);
    // The vertical margins come out of the page's own height: on a phone 145 + 95 leaves the
    // viewport's height less 240 px for header, separator and scroll box, on a tablet 135 + 90
    // leaves it less 225.
    const PageMargins margins = page_margins(menu.is_tablet);
    page->add_theme_constant_override("margin_left", side_margin);
    page->add_theme_constant_override("margin_right", side_margin);
    page->add_theme_constant_override("margin_top", margins.top);
    page->add_theme_constant_override("margin_bottom", margins.bottom);
    page->set_custom_minimum_size(gui_viewport_size());
    page->set_mouse_filter(MouseFilter::Pass);

    auto* body = page->make_child<VBoxContainer>("Body");
    body->add_theme_constant_override("separation", 10);
    frame.header = body->make_child<HBoxContainer>("Header");
    frame.header->set_custom_minimum_size({HEADER_WIDTH, 0});
    // Shrinking to the centre keeps the header at its minimum width in the middle instead of
    // stretching it across the page.
    frame.header->set_h_size_flags(SIZE_SHRINK_CENTER);
    add_separator(*body, menu);

    frame.scroll = body->make_child<ScrollArea>("Scroll");
    // The scroll box takes the height that header and separator leave over, so long content
    // scrolls instead of pushing the page past the navigation bar.
    frame.scroll->set_v_size_flags(SIZE_EXPAND_FILL);
    frame.scroll->set_h_mode(ScrollMode::Disabled);
    frame.scroll->set_v_mode(ScrollMode::AlwaysShow);
    style_page_scroll_bar(*frame.scroll, menu, 8, true);
    frame.column = frame.scroll->make_child<VBoxContainer>("Cards");
    frame.column->add_theme_constant_override("separation", column_gap);
    // The move comes last because the local page is null after it. The nodes themselves stay where
    // they are, so the pointers already stored in frame remain good.
    frame.page = std::move(page);
    return frame;
}

// Rounding by half the thickness gives the grabber fully round ends: 8 px thick means a corner
// radius of 4.
void style_page_scroll_bar(ScrollArea& scroll, const MainMenu& menu, float thickness, bool vertical) {
    ScrollBar* bar = vertical ? scroll.v_bar() : scroll.h_bar();
    const Color accent = menu.active_theme->accent;
    bar->add_theme_constant_override("thickness", thickness);
    bar->add_theme_style_override("grabber", flat_box(accent.lightened(0.2f), thickness / 2));
    // Hover and press share this one box object, so a change made to it later would show in both
    // states.
    const auto bright = flat_box(accent.lightened(0.4f), thickness / 2);
    bar->add_theme_style_override("grabber_highlight", bright);
    bar->add_theme_style_override("grabber_pressed", bright);
}

// The first three border sides stay at 2 px and only the last, the bottom, varies. The shadow is
// shifted 4 px down, so more of it shows below the card than above.
std::shared_ptr<StyleBoxFlat> page_card_look(Color face, Color border, float bottom_border, float corner,
                                             BoxSides margins) {
    auto look = flat_box(face, border, {2, 2, 2, bottom_border}, corner, margins);
    look->shadow_color = Color::rgba8(0, 0, 0, 85);
    look->shadow_size = 10;
    look->shadow_offset = {0, 4};
    return look;
}

// The result is the inner column, not the card: content goes into the column, while the panel
// around it carries the look and the given name.
VBoxContainer* add_page_card(Node& parent, const std::string& name, std::shared_ptr<StyleBoxFlat> look,
                             float separation) {
    auto* card = parent.make_child<PanelContainer>(name);
    card->add_theme_style_override("panel", std::move(look));
    // Pass lets a drag that begins on a card go on to the scroll box around it.
    card->set_mouse_filter(MouseFilter::Pass);
    auto* column = card->make_child<VBoxContainer>("Column");
    column->add_theme_constant_override("separation", separation);
    return column;
}

Label* add_menu_label(Node& parent, const MainMenu& menu, const std::string& text, float size, Color color,
                      const std::string& name) {
    // The other fields keep their defaults, an outline of 0 and a fully transparent shadow, so
    // add_label sets neither.
    LabelLook look;
    look.size = size;
    look.color = color;
    return add_label(parent, name, text, look, menu.custom_font);
}

Button* add_menu_button(Node& parent, const MainMenu& menu, const std::string& text, float size, Color color,
                        Vec2 min_size, const std::string& name) {
    auto* button = parent.make_child<Button>(text, name);
    menu.use_menu_font(*button, size);
    // Disabled is included, so the text does not fade with the button. apply_3d_style_to_button
    // sets style boxes only and leaves these colours alone; apply_raised_look would replace them.
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color", "font_disabled_color"})
        button->add_theme_color_override(state, color);
    button->set_custom_minimum_size(min_size);
    return button;
}

Control* add_icon(Node& parent, TextureId image, Vec2 size, const std::string& name) {
    // Returning before a node is made leaves no empty slot in the parent's layout; callers that
    // use the result must allow for nullptr.
    if (!image) return nullptr;
    auto* icon = parent.make_child<TextureRect>(image, name);
    // Without this the image's own pixel size would set the minimum, and a large picture would
    // outgrow the requested size.
    icon->set_expand(true);
    icon->set_stretch_mode(StretchMode::KeepAspectCentered);
    icon->set_custom_minimum_size(size);
    icon->set_h_size_flags(SIZE_SHRINK_CENTER);
    icon->set_v_size_flags(SIZE_SHRINK_CENTER);
    return icon;
}

void add_blank_strip(Node& parent, float height) {
    auto* strip = parent.make_child<Control>("BottomRoom");
    strip->set_custom_minimum_size({0, height});
    strip->set_mouse_filter(MouseFilter::Pass);
}

}  // namespace zf
