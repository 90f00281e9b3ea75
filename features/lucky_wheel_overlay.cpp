// The lucky-wheel overlay. Not built yet.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_open_lucky_wheel() {}

}  // namespace zf
