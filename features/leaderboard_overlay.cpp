// The leaderboard overlay and the web score sync. Not built yet.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::_open_leaderboard() {}

void MainMenu::_sync_score_to_web(const std::string& /*player_name*/, const std::string& /*team_name*/,
                                  int64_t /*goals*/) {}

}  // namespace zf
