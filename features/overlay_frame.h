// What the reward overlays add to the menu's dialog parts (MainMenu::add_dimmer and
// add_dialog_column): the least width of a panel, the quests' and the wheel's panel look, and
// the raised buttons they carry.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/types.h"
#include "engine/render/style_box.h"
#include "state/content/themes.h"

namespace zf {

class Button;
class Font;
class Node;

// A panel at least this share of the screen width, or max_width wide, whichever is less.
float overlay_width(float width_share, float max_width);

// The quests' and the wheel's panel: the theme's bg_bottom darkened by 0.15 with an accent
// border (3 px, 5 at the bottom) and a black shadow.
std::shared_ptr<StyleBoxFlat> accent_panel_look(const ThemeRecord& theme, float corner, BoxSides margins);

// The raised look's settings of one button of an overlay.
struct OverlayButtonLook {
    Vec2 min_size;
    float font_size = 24;
    Color text{1, 1, 1, 1};
    Color face;
    std::optional<Color> bottom;
    float radius = 12;
    float depth = 4;
    float pad_x = 20;
    float pad_y = 10;
    bool disabled_keeps_look = false;  // a disabled button shows its own look, not the slate
};

// A raised button added to parent, its text in the menu font.
Button* add_overlay_button(Node& parent, const std::string& name, const std::string& text,
                           const OverlayButtonLook& look, const std::shared_ptr<Font>& font);
// Gives a button the raised look and the text colour of look (all states).
void restyle_overlay_button(Button& button, const OverlayButtonLook& look);

}  // namespace zf
