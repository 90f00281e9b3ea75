// The menu's own input: arrow keys and sideways swipes switch tabs, vertical drags scroll
// the statistics and shop pages, and the system back request closes an overlay or asks
// whether to leave. Not built yet: the events pass by untouched.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_input(const InputEvent& /*event*/) {}

void MainMenu::_on_back_request() {}

bool MainMenu::_is_pos_in_shop_carousels(Vec2 /*pos*/) const { return false; }

}  // namespace zf
