// Labels in the game's look: a font, a size, a colour and an optional outline and drop shadow.
#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"

namespace zf {

class Font;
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

// A label added to parent, in font (the theme's default font when null).
Label* add_label(Node& parent, const std::string& name, const std::string& text, const LabelLook& look,
                 const std::shared_ptr<Font>& font);

}  // namespace zf
