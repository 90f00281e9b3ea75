// Toasts and the exit confirmation.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_show_toast(const std::string& /*text*/) {}

void MainMenu::_show_exit_confirmation() {}

}  // namespace zf
