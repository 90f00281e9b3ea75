/*
 * Fills the control's whole rectangle with one colour and queues a redraw whenever that colour is
 * set.
 */
#include "engine/ui/color_rect.h"

namespace zf {

ColorRect::ColorRect(Color color, std::string name) : Control(std::move(name)), color_(color) {}

void ColorRect::set_color(Color color) {
    color_ = color;
    queue_redraw();
}

void ColorRect::draw(DrawList& list) { list.add_rect_filled({0, 0, size().x, size().y}, color_); }

}  // namespace zf
