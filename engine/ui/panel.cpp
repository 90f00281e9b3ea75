#include "engine/ui/panel.h"

namespace zf {

void Panel::draw(DrawList& list) {
    if (const StyleBox* style = theme_style("panel")) style->draw(list, {0, 0, size().x, size().y});
}

}  // namespace zf
