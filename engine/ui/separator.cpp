/*
 * Asks for room across its line, the larger of the theme's spacing and the line's own thickness (4
 * and 6 give 6), and for none along it, then draws the style over its whole rectangle.
 */
#include "engine/ui/separator.h"

#include <algorithm>

namespace zf {

Separator::Separator(bool vertical, std::string name) : Control(std::move(name)), vertical_(vertical) {
    set_mouse_filter(MouseFilter::Pass);
}

Vec2 Separator::minimum_size() const {
    float thickness = theme_constant("separation");
    if (auto* line = dynamic_cast<const StyleBoxLine*>(theme_style("separator")))
        thickness = std::max(thickness, line->thickness);
    return vertical_ ? Vec2{thickness, 0} : Vec2{0, thickness};
}

void Separator::draw(DrawList& list) {
    if (const StyleBox* style = theme_style("separator")) style->draw(list, {0, 0, size().x, size().y});
}

}  // namespace zf
