// What the overlays add to the menu's dialog parts (MainMenu::add_dimmer and
// add_dialog_column): the least width of a panel, the accent panel look, and the raised
// buttons they carry.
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

// The overlays' panel: the theme's bg_bottom darkened, a border in the accent and a black
// shadow; the defaults are the quests' and the wheel's, the toast, the exit confirmation and
// the prize dialog change some.
struct AccentPanel {
    float corner = 22;
    BoxSides margins;
    float darken = 0.15f;
    BoxSides border{3, 3, 3, 5};
    std::optional<Color> border_color;  // the theme's accent when unset
    Color shadow = Color::rgba8(0, 0, 0, 180);
    float shadow_size = 30;
    Vec2 shadow_offset;
};
std::shared_ptr<StyleBoxFlat> accent_panel_look(const ThemeRecord& theme, const AccentPanel& panel);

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
