// The burger menu and the settings overlay. Not built yet: the burger button opens nothing.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_toggle_burger_menu() {}

void MainMenu::_open_settings() {}

void MainMenu::setup_settings_overlay() {}

}  // namespace zf
