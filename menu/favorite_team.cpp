// The favourite buttons under both ball previews and the change of favourite team. Not built
// yet: the buttons stay empty and a press changes nothing.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_update_fav_buttons() {}

void MainMenu::_set_favorite_team(bool /*is_home*/) {}

void MainMenu::show_fav_change_confirmation(const std::string& /*target_team*/) {}

void MainMenu::_execute_favorite_team_change(const std::string& /*target_team*/) {}

}  // namespace zf
