// The prompt that invites a guest to connect to the game-services platform.
#include "menu/main_menu.h"

namespace zf {

void MainMenu::show_google_play_prompt() {}

}  // namespace zf
