// The squad editor. Not built yet.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_open_player_list() {}

}  // namespace zf
