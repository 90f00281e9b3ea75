// The prize dialog that celebrates coins won. Not built yet.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_show_prize_dialog(const std::string& /*title_txt*/, const std::string& /*amount_txt*/,
                                  const std::string& /*sub_txt*/) {}

}  // namespace zf
