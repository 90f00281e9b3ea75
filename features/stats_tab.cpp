// The statistics page (tab 0): figures of the favourite team and of every stored match.
// Not built yet: until it is, the tab keeps its skeleton page.
#include "menu/main_menu.h"

namespace zf {

std::unique_ptr<Control> MainMenu::_build_stats_tab() { return nullptr; }

}  // namespace zf
