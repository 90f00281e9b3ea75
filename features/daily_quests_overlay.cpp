// The daily-quests overlay. Not built yet.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_open_daily_quests() {}

}  // namespace zf
