/*
 * Paints the "panel" style over the control's full size; without one, nothing is drawn or reported
 * opaque.
 */
#include "engine/ui/panel.h"

namespace zf {

void Panel::draw(DrawList& list) {
    if (const StyleBox* style = theme_style("panel")) style->draw(list, {0, 0, size().x, size().y});
}

int Panel::opaque_rects(Rect* out) const {
    const StyleBox* style = theme_style("panel");
    return style ? style->opaque_rects({0, 0, size().x, size().y}, out) : 0;
}

}  // namespace zf
