// The language change, the start button's text and the start of a match.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_change_language(const std::string& /*lang_code*/) {}

void MainMenu::_update_start_button_display() {}

void MainMenu::_on_start_match() {}

}  // namespace zf
