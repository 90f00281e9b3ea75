// The menu's start-up, its outside-service listeners and leaving the tree.
#include "menu/main_menu.h"

#include "engine/platform/advertising.h"
#include "engine/render/font.h"

namespace zf {

MainMenu::MainMenu() : Control("MainMenu") {}

MainMenu::~MainMenu() = default;

void MainMenu::ready() {}

void MainMenu::exit_tree() {
    Control::exit_tree();
    ad_listeners_ = {};
}

bool MainMenu::unhandled_input(const InputEvent& /*event*/) { return false; }

std::unique_ptr<Node> make_main_menu() { return std::make_unique<MainMenu>(); }

}  // namespace zf
