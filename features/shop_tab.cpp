// The shop page (tab 2) and the red dot on its navigation button. Not built yet: until it
// is, the tab keeps its skeleton page, the refresh has nothing to rebuild and the dot stays
// hidden.
#include "menu/main_menu.h"

namespace zf {

std::unique_ptr<Control> MainMenu::_build_shop_tab() { return nullptr; }

void MainMenu::_refresh_shop_tab() {}

void MainMenu::_update_shop_notification() {}

}  // namespace zf
