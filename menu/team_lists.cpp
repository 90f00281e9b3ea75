// Both team lists under their league filters and search fields, and the RANDOM pick.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::setup_filters() {}

void MainMenu::_on_filter_changed() {}

void MainMenu::populate_teams() {}

void MainMenu::_on_random_team_pressed(bool /*is_home*/) {}

}  // namespace zf
