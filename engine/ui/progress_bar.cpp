/*
 * Draws the share of a range that a value has reached as a fill from the left; set_range and
 * set_value clamp the value and ask for a redraw, and draw scales the width by ratio().
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>

namespace zf {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) { set_mouse_filter(MouseFilter::Pass); }

void ProgressBar::set_range(double min_value, double max_value) {
    min_ = min_value;
    // std::clamp needs min_ <= max_, so a reversed range such as 50..10 collapses to 50..50, where
    // ratio() gives 0 instead of dividing by zero.
    max_ = std::max(min_value, max_value);
    set_value(value_);
    queue_redraw();
}

void ProgressBar::set_value(double value) {
    value_ = std::clamp(value, min_, max_);
    queue_redraw();
}

double ProgressBar::ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

Vec2 ProgressBar::minimum_size() const {
    Vec2 least{0, 0};
    for (const char* name : {"background", "fill"})
        if (const StyleBox* style = theme_style(name)) {
            const Vec2 m = style->minimum_size();
            least = {std::max(least.x, m.x), std::max(least.y, m.y)};
        }
    return least;
}

void ProgressBar::draw(DrawList& list) {
    if (const StyleBox* back = theme_style("background")) back->draw(list, {0, 0, size().x, size().y});
    const float filled = float(ratio()) * size().x;
    if (filled <= 0) return;
    if (const StyleBox* fill = theme_style("fill")) fill->draw(list, {0, 0, filled, size().y});
}

}  // namespace zf
