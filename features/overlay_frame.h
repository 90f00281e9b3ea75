// The frame every reward overlay of the menu is built in: a full-screen dimmer that takes
// every touch, holding a panel centred on the screen; and the raised buttons they carry.
// Closing an overlay frees the dimmer with everything in it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/types.h"
#include "engine/render/style_box.h"
#include "state/content/themes.h"

namespace zf {

class Button;
class ColorRect;
class Font;
class Node;
class PanelContainer;

struct OverlayPanelLook {
    float width_share = 0.92f;  // the panel is at least this share of the screen width ...
    float max_width = 500;      // ... or this wide, whichever is less
    Color fill;
    Color border;
    BoxSides border_width;
    float corner = 22;
    Color shadow{0, 0, 0, 0.7f};
    float shadow_size = 30;
    BoxSides margins;
};

// The quests' and the wheel's panel: the theme's bg_bottom darkened by 0.15 with an accent
// border (3 px, 5 at the bottom) and a black shadow.
OverlayPanelLook accent_panel_look(const ThemeRecord& theme, float width_share, float max_width, float corner,
                                   BoxSides margins);

struct OverlayFrame {
    ColorRect* dimmer;
    PanelContainer* panel;
    float panel_width;  // its least width
};

// A dimmer of the given opacity over the whole host, added as its newest child so that it
// lies above everything the host shows now, with the panel in its centre.
OverlayFrame add_overlay_frame(Node& host, const std::string& name, float dim_opacity, const OverlayPanelLook& look);
// The same for a dimmer the caller made (an overlay that is its own dimmer) and has added.
OverlayFrame frame_overlay(ColorRect& dimmer, const OverlayPanelLook& look);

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
