// The click sound on every button of a freshly built part of the menu, so that its builders
// need not wire it one by one. The inner parts a composite control keeps for itself (a
// drop-down's list) are not visited: choosing an entry plays no click, opening the list does.
#include "engine/ui/button.h"
#include "menu/main_menu.h"
#include "state/global.h"

namespace zf {

void MainMenu::_connect_all_buttons(Node& node) {
    if (auto* button = dynamic_cast<Button*>(&node)) button->pressed.connect(button, [] { global().play_click(); });
    for (Node* child : node.children()) _connect_all_buttons(*child);
}

}  // namespace zf
