// The menu's own input: arrow keys and sideways swipes switch tabs, vertical drags scroll
// the statistics and shop pages, and the system back request closes an open list (the
// engine closes popup lists itself; the burger menu is the menu's own), the settings or the
// squad editor, or else asks whether to leave.
//
// The handler sees every event before the controls and takes none of them, so a swipe over a
// button still reaches the button. Only a shown settings overlay stops it; under any other
// overlay the pages beneath keep following the keys and the finger.
#include "menu/main_menu.h"

#include "engine/ui/ui.h"

namespace zf {

namespace {

constexpr int STATS_TAB = 0;
constexpr int SHOP_TAB = 2;

bool shown(const Handle<Control>& overlay) { return overlay && overlay->visible(); }

// A scroll box that exists and is on screen contains the point.
bool on_screen_at(const Handle<ScrollArea>& box, Vec2 pos) {
    return box && box->is_visible_in_tree() && box->global_rect().contains(pos);
}

void step_tab(MainMenu& menu, int step) {
    const int target = menu.current_tab + step;
    if (target >= STATS_TAB && target <= SHOP_TAB) menu._switch_tab(target);
}

// Lowering the offset by the finger's downward movement moves the content with the finger.
void scroll_with_finger(MainMenu& menu, int moved_down) {
    if (menu.current_tab == STATS_TAB && menu.stats_scroll) {
        menu.stats_scroll->set_v_scroll(menu.stats_scroll->v_scroll() - moved_down);
    } else if (menu.current_tab == SHOP_TAB && menu.shop_scroll_node &&
               !menu._is_pos_in_shop_carousels(menu.swipe.swipe_start)) {
        menu.shop_scroll_node->set_v_scroll(menu.shop_scroll_node->v_scroll() - moved_down);
    }
}

}  // namespace

void MainMenu::_input(const InputEvent& event) {
    if (shown(settings_overlay)) return;
    switch (event.type) {
        case InputType::KeyDown:  // repeats of a held key included
            if (event.key == Key::Right) step_tab(*this, 1);
            if (event.key == Key::Left) step_tab(*this, -1);
            break;
        case InputType::PointerDown:
            if (event.button == MOUSE_LEFT) swipe.press(event.pos);
            break;
        case InputType::PointerUp:
            if (event.button == MOUSE_LEFT) swipe.release();
            break;
        case InputType::PointerMove: {
            const SwipeStep step =
                swipe.move(event.pos, event.delta, [this](Vec2 pos) { return _is_pos_in_shop_carousels(pos); });
            if (step.tab_step != 0) step_tab(*this, step.tab_step);
            if (step.scroll_y != 0) scroll_with_finger(*this, step.scroll_y);
            break;
        }
        default: break;
    }
}

void MainMenu::_on_back_request() {
    if (burger_menu_overlay) {
        _toggle_burger_menu();  // closes it, and that is all this request does
    } else if (shown(settings_overlay)) {
        _close_settings();
    } else if (shown(player_list_overlay)) {
        player_list_overlay->hide();  // its unsaved rows are dropped at the next opening
    } else {
        _show_exit_confirmation();
    }
}

bool MainMenu::_is_pos_in_shop_carousels(Vec2 pos) const {
    if (current_tab != SHOP_TAB) return false;
    return on_screen_at(shop_balls_scroll, pos) || on_screen_at(shop_hats_scroll, pos);
}

}  // namespace zf
