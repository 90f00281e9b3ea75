// The shop page's panels, built by shop_items.cpp and shop_quests.cpp for the page of
// shop_tab.cpp, and the pieces they share.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace zf {

class Button;
class MainMenu;
class Node;
class VBoxContainer;

inline constexpr Color SHOP_GOLD = Color::rgba8(255, 215, 0);

// A panel of the shop holding a column; title_key, when given, names its registered title.
VBoxContainer* add_shop_panel(Node& parent, MainMenu& menu, Color face, Color border, const std::string& title_key,
                              const std::string& name);

// The skins' and the hats' carousels with their equip buttons.
void add_skin_panel(VBoxContainer& column, MainMenu& menu);
void add_hat_panel(VBoxContainer& column, MainMenu& menu);
// The day's quests with their claim buttons.
void add_quest_panel(VBoxContainer& column, MainMenu& menu);

}  // namespace zf
