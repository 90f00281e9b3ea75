// The row of tab pages, the skeleton pages that stand in for unbuilt ones, the tab switch and
// the navigation bar.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_init_tab_sizes() {}

std::unique_ptr<Control> MainMenu::_create_skeleton_loader(const std::string& /*tab_type*/) { return nullptr; }

void MainMenu::_switch_tab(int /*idx*/, bool /*instant*/) {}

void MainMenu::_refresh_stats_tab() {}

void MainMenu::_build_bottom_nav() {}

}  // namespace zf
