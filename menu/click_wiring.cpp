// The click sound on every button of a freshly built part of the menu.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_connect_all_buttons(Node& /*node*/) {}

}  // namespace zf
