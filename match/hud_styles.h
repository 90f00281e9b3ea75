// The looks the match HUD and its replay dialog are built from: labels in the game font,
// flat panels and the raised buttons whose thick bottom edge sinks when pressed.
#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"
#include "engine/render/style_box.h"

namespace zf {

class Button;
class Label;
class Node;

struct LabelLook {
    float size = 24;
    Color color{1, 1, 1, 1};
    int outline = 0;
    Color outline_color{0, 0, 0, 1};
    Color shadow{0, 0, 0, 0};
    float shadow_drop = 0;  // px downward
};

// A label in the game font, added to parent.
Label* add_hud_label(Node& parent, const std::string& name, const std::string& text, const LabelLook& look);

// A flat box: fill, border widths per side, corner radius and content margins.
std::shared_ptr<StyleBoxFlat> flat_box(Color fill, Color border, BoxSides border_width, float corner,
                                       BoxSides margins);

struct RaisedLook {
    Color face;
    Color hover_face;
    Color border;          // every border, the thick bottom edge included
    float side_border = 0; // left, top and right; 0 for a bottom edge alone
    float bottom = 4;      // bottom edge when up
    float pressed_bottom = 2;
    float corner = 18;
    BoxSides margins{14, 10, 14, 10};
    Color text{1, 1, 1, 1};
};

// Gives a button the raised look: normal, hover, pressed (the bottom edge shrinks and the
// content moves down by as much) and disabled.
void apply_raised_look(Button& button, const RaisedLook& look);

}  // namespace zf
