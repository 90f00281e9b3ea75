// Stand-in until the shared look lands; removed then.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/render/style_box.h"

namespace zf {

// Declares label, style-box and button helpers for menu code, with a plain look as the default.
// Forward declarations are enough here, because these classes appear just as references, pointers
// or shared_ptr arguments.
class Button;
class Font;
class Label;
class Node;

inline namespace wip {

struct LabelLook {
    float size = 24;
    Color color{1, 1, 1, 1};
    // 0 means no outline; outline_color then has no effect.
    int outline = 0;
    Color outline_color{0, 0, 0, 1};
    // An alpha of 0 means no shadow, and shadow_drop is then ignored too.
    Color shadow{0, 0, 0, 0};
    float shadow_drop = 0;  // px downward
};

Label* add_label(Node& parent, const std::string& name, const std::string& text, const LabelLook& look,
                 const std::shared_ptr<Font>& font);

std::shared_ptr<StyleBoxFlat> flat_box(Color fill, float corner, BoxSides margins = BoxSides::all(-1));
std::shared_ptr<StyleBoxFlat> flat_box(Color fill, Color border, BoxSides border_width, float corner,
                                       BoxSides margins = BoxSides::all(-1));
// Sizes are rounded down to whole pixels, so a depth of 4.8 draws as 4.
void apply_3d_style_to_button(Button& button, Color bg, std::optional<Color> bottom = std::nullopt, float radius = 14,
                              float depth = 4, float pad_x = 20, float pad_y = 10);
std::string menu_text(std::string_view lang, std::string_view key);
std::string menu_text(std::string_view lang, std::string_view key, std::string_view fallback);

}  // namespace wip
}  // namespace zf
