// The shop's ball skins and hats: a carousel of cards each, a still preview, the name and the
// button that equips the item (saved at once, then the page is rebuilt).
#include <cmath>

#include "engine/ui/ui.h"
#include "features/shop_rules.h"
#include "features/shop_tab.h"
#include "features/tab_page.h"
#include "kit/raised_button.h"
#include "menu/main_menu.h"
#include "state/ball_skins.h"
#include "state/content/hats.h"
#include "state/global.h"

namespace zf {

namespace {

// Fills two shelves from the fixed skin and hat lists and equips the item whose button is pressed.
// Each panel function makes a shelf, then gives every list entry a card with a preview, a name and
// a button whose state comes from comparing the entry's id with the one held in Global. A press
// writes the new id to Global, saves it and has the menu rebuild the shop page, so the buttons get
// their new state from that rebuild and not in place.
constexpr float CAROUSEL_HEIGHT = 240;
constexpr Vec2 CARD_SIZE{168, 225};
constexpr Vec2 PREVIEW_SIZE{80, 80};
constexpr Vec2 ACTION_SIZE{148, 44};
constexpr float SKIN_RADIUS = 34;
constexpr float HAT_DISC_RADIUS = 26;
// Lowers the disc to make room for the hat: in the 80 high preview the centre is at 40, so the
// disc is centred at 48 and spans 22 to 74.
constexpr float HAT_DISC_DROP = 8;
constexpr float HAT_OVERLAP = 6;
constexpr Vec2 HAT_BOX{42, 30};
constexpr Vec2 VIKING_BOX{52, 36};
// Vertical travel must be more than 1.15 times the horizontal: with 10 across, 11 down stays with
// the carousel and 12 down moves the page.
constexpr float VERTICAL_DRAG_BIAS = 1.15f;
constexpr Color CHROME_BORDER = Color::rgba8(180, 190, 210);
constexpr Color EQUIPPED_TEXT = Color::rgba8(100, 255, 120);
constexpr Color EQUIPPED_FACE = Color::rgba8(30, 80, 40, 220);
constexpr Color EQUIPPED_EDGE = Color::rgba8(15, 50, 25);
constexpr Color NO_HAT_STROKE = Color::rgba8(220, 50, 50);

// Mostly vertical drags on a carousel move the shop page instead, so the finger can scroll
// past the shelves.
void pass_vertical_drags_to_page(ScrollArea& carousel, MainMenu& menu) {
    // The handler keeps a reference to menu, so the menu must outlive this connection.
    carousel.on_gui_input.connect(&carousel, [&menu](const InputEvent& event) {
        // Only a finger or a held left button counts as a drag; a hovering mouse scrolls nothing.
        if (event.type != InputType::PointerMove || !(event.is_touch || event.left_held())) return;
        if (std::abs(event.delta.y) <= VERTICAL_DRAG_BIAS * std::abs(event.delta.x)) return;
        // The page is looked up at each event because the handle may be empty and a rebuild puts
        // another page in it. Subtracting the travel makes the content follow the finger: a delta
        // of -12 scrolls 12 further down.
        if (ScrollArea* page = menu.shop_scroll_node.get())
            page->set_v_scroll(page->v_scroll() - static_cast<int>(event.delta.y));
    });
}

// A titled panel holding a carousel (kept in carousel) of cards; returns the cards' row.
Node& add_shelf(VBoxContainer& column, MainMenu& menu, const std::string& title_key, const std::string& kind,
                Handle<ScrollArea>& carousel_member) {
    const ThemeRecord& theme = *menu.active_theme;
    VBoxContainer* panel =
        add_shop_panel(column, menu, theme.bg_bottom.darkened(0.18f), theme.accent, title_key, kind + "Panel");
    auto* carousel = panel->make_child<ScrollArea>(kind + "Carousel");
    carousel->set_custom_minimum_size({0, CAROUSEL_HEIGHT});
    // The carousel itself moves only sideways; vertical travel is left to the handler connected
    // below.
    carousel->set_v_mode(ScrollMode::Disabled);
    carousel->set_h_mode(ScrollMode::AlwaysShow);
    style_page_scroll_bar(*carousel, menu, 6, false);
    pass_vertical_drags_to_page(*carousel, menu);
    // Written through the caller's reference, so after each rebuild the menu's member points to
    // the newest carousel.
    carousel_member = carousel;
    auto* row = carousel->make_child<HBoxContainer>("Cards");
    row->add_theme_constant_override("separation", 12);
    row->set_mouse_filter(MouseFilter::Pass);
    return *row;
}

// Returns the inner column, not the panel that carries the name and border. Callers add preview,
// name and button in that order, which is their order from top to bottom.
VBoxContainer* add_item_card(Node& row, const MainMenu& menu, Color border, const std::string& name) {
    auto* card = row.make_child<PanelContainer>(name);
    card->add_theme_style_override(
        "panel", flat_box(menu.active_theme->bg_bottom.darkened(0.3f), border, {3, 3, 3, 3}, 16, {10, 10, 10, 10}));
    // 225 of the shelf's 240 height, which leaves 15 for the scroll bar.
    card->set_custom_minimum_size(CARD_SIZE);
    card->set_mouse_filter(MouseFilter::Pass);
    auto* column = card->make_child<VBoxContainer>("Column");
    column->set_alignment(BoxAlignment::Center);
    column->add_theme_constant_override("separation", 8);
    return column;
}

// A preview square painted once by draw (so an animated skin shows a still frame).
Control* add_preview(VBoxContainer& card, std::function<void(DrawList&, Vec2 centre)> draw) {
    auto* preview = card.make_child<Control>("Preview");
    preview->set_custom_minimum_size(PREVIEW_SIZE);
    preview->set_h_size_flags(SIZE_SHRINK_CENTER);
    preview->set_mouse_filter(MouseFilter::Pass);
    // The connection owns draw, so whatever draw captures must stay valid as long as the preview.
    // The string views captured below point to literals, which live as long as the program.
    preview->on_draw.connect(preview, [draw = std::move(draw)](DrawList& list) {
        draw(list, {PREVIEW_SIZE.x / 2, PREVIEW_SIZE.y / 2});
    });
    return preview;
}

void add_item_name(VBoxContainer& card, MainMenu& menu, std::string_view key) {
    Label* name = card.add_child(menu.create_label_node(std::string(key), menu.white, 22));
    name->set_h_align(HorizontalAlign::Center);
    name->set_v_align(VerticalAlign::Center);
    name->set_shrink_to_fit(true);  // a long name ("Corona della Regina") keeps the card's size
}

// The card's button; equip runs on a press of EQUIP or UNEQUIP, EQUIPPED has no action.
void add_action_button(VBoxContainer& card, MainMenu& menu, EquipButton state, std::function<void()> equip) {
    const ThemeRecord& theme = *menu.active_theme;
    // Leaves before pressed is connected, so the card of the item in use cannot save or rebuild
    // anything.
    if (state == EquipButton::equipped) {
        Button* button =
            add_menu_button(card, menu, menu.LANG("SHOP_EQUIPPED"), 24, EQUIPPED_TEXT, ACTION_SIZE, "EquippedButton");
        apply_3d_style_to_button(*button, EQUIPPED_FACE, EQUIPPED_EDGE, 12, 4, 8, 4);
        button->set_h_size_flags(SIZE_SHRINK_CENTER);
        button->set_shrink_to_fit(true);
        return;
    }
    const char* key = state == EquipButton::unequip ? "SHOP_UNEQUIP" : "SHOP_EQUIP";
    Button* button = add_menu_button(card, menu, menu.LANG(key), 24, Color{1, 1, 1, 1}, ACTION_SIZE, "EquipButton");
    apply_3d_style_to_button(*button, theme.bg_top.lightened(0.15f), theme.bg_bottom.darkened(0.25f), 12, 4, 8, 4);
    button->set_h_size_flags(SIZE_SHRINK_CENTER);
    button->set_shrink_to_fit(true);  // a long caption ("EQUIPAGGIATO") keeps the card's size
    // Registered under its key so that the menu's text refresh can set the caption again.
    menu.register_label(*button, key, LabelKind::button);
    button->pressed.connect(&menu, [&menu, equip = std::move(equip)] {
        global().play_click();
        // The order matters: the rebuild reads the equipped id from Global, so equip must have
        // stored it first. The rebuild also replaces the page holding this button, so it stays the
        // last step.
        equip();
        menu._refresh_shop_tab();
    });
}

// The white disc goes down first with the same centre and radius, so white shows wherever the skin
// paints nothing.
void draw_skin_preview(DrawList& list, Vec2 centre, std::string_view skin) {
    list.add_disc(centre, SKIN_RADIUS, Color{1, 1, 1, 1});
    draw_ball_skin(list, centre, SKIN_RADIUS, skin);
}

void draw_hat_preview(DrawList& list, Vec2 centre, std::string_view hat_id, Color accent) {
    const Vec2 disc{centre.x, centre.y + HAT_DISC_DROP};
    list.add_disc(disc, HAT_DISC_RADIUS, Color{1, 1, 1, 1});
    list.add_arc(disc, HAT_DISC_RADIUS, 0, TAU, 48, accent, 2.2f, true);
    const HatRecord* hat = find_hat(hat_id);
    // Without a hat record the disc gets a red diagonal stroke, the sign for wearing no hat.
    if (!hat) {
        list.add_line({disc.x - 10, disc.y - 10}, {disc.x + 10, disc.y + 10}, NO_HAT_STROKE, 2.5f, true);
        return;
    }
    const TextureId image = game_image(std::string(hat->texture_path));
    // With no image to draw, the card keeps its bare disc and outline.
    if (!image) return;
    const Vec2 box = hat_id == "viking_helmet" ? VIKING_BOX : HAT_BOX;
    // The hat's lower edge lies 6 below the disc's top whatever the box height: with the disc's
    // top at 22 both boxes end at 28, and the taller one only reaches higher.
    const Rect at{disc.x - box.x / 2, disc.y - HAT_DISC_RADIUS - box.y + HAT_OVERLAP, box.x, box.y};
    list.add_textured_rect(image, at, {0, 0, 1, 1}, Color{1, 1, 1, 1});
}

}  // namespace

void add_skin_panel(VBoxContainer& column, MainMenu& menu) {
    Node& row = add_shelf(column, menu, "SHOP_BALL_SKINS", "Skin", menu.shop_balls_scroll);
    for (const ShopSkinEntry& skin : SHOP_BALL_SKINS) {
        // Chrome and the default skin are both white in the list, so chrome takes a border of its
        // own to tell their cards apart.
        const Color border = skin.id == "chrome" ? CHROME_BORDER : skin.color.darkened(0.2f);
        VBoxContainer* card = add_item_card(row, menu, border, "Skin_" + std::string(skin.id));
        add_preview(*card, [id = skin.id](DrawList& list, Vec2 centre) { draw_skin_preview(list, centre, id); });
        add_item_name(*card, menu, skin.name_key);
        // The state is worked out once, while the card is built. Skins have no unequip button:
        // going back means equipping "default".
        add_action_button(*card, menu, equip_button(skin.id, global().equipped_ball_skin), [id = skin.id] {
            Global& g = global();
            g.equipped_ball_skin = std::string(id);
            g.save_progression();
        });
    }
}

void add_hat_panel(VBoxContainer& column, MainMenu& menu) {
    const ThemeRecord& theme = *menu.active_theme;
    Node& row = add_shelf(column, menu, "SHOP_HATS", "Hat", menu.shop_hats_scroll);
    for (const ShopHatEntry& hat : SHOP_HATS) {
        const Color border = hat.id == NO_HAT ? theme.bg_top.lightened(0.1f) : theme.accent.darkened(0.15f);
        VBoxContainer* card = add_item_card(row, menu, border, "Hat_" + std::string(hat.id));
        // The accent is copied, so the preview does not depend on the theme record when it is
        // painted later.
        add_preview(*card, [id = hat.id, accent = theme.accent](DrawList& list, Vec2 centre) {
            draw_hat_preview(list, centre, id, accent);
        });
        add_item_name(*card, menu, hat.name_key);
        // Taking the hat off goes the same way: the "none" entry's id is stored like any other.
        add_action_button(*card, menu, equip_button(hat.id, global().equipped_hat), [id = hat.id] {
            Global& g = global();
            g.equipped_hat = std::string(id);
            g.save_progression();
            // Sent at every hat put on; the profile keeps it once.
            if (id != NO_HAT) g.unlock_achievement("ROYALTY");
        });
    }
}

}  // namespace zf
