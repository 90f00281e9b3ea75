// A team's ball as the menu shows it, and the badge images it reads.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::draw_ball_preview(const Control& /*control*/, DrawList& /*list*/, bool /*is_home*/,
                                 const std::string& /*team_name*/) {}

TextureId MainMenu::get_badge_texture(const std::string& /*short_code*/) { return 0; }

}  // namespace zf
