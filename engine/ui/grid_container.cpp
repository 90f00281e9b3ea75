/*
 * Measures the children into columns and rows, then uses that measurement both to report the
 * grid's minimum size and to place the children. Tracks are gathered anew on each call, so nothing
 * is cached here that could go stale. Children fill the grid in the order managed_children()
 * returns them.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>

namespace zf {

namespace {

float total(const std::vector<SpaceSlot>& slots, float separation) {
    float sum = 0;
    for (const SpaceSlot& s : slots) sum += s.minimum;
    // Gaps lie only between slots: three slots of 20 with a separation of 4 give 68. The empty
    // check matters because size() - 1 is unsigned and would wrap.
    if (!slots.empty()) sum += separation * float(slots.size() - 1);
    return std::max(sum, 0.0f);
}

}  // namespace

GridContainer::GridContainer(int columns, std::string name)
    : Container(std::move(name)), columns_(std::max(1, columns)) {}

void GridContainer::set_columns(int columns) {
    // At least one column, since tracks() divides by the column count.
    columns_ = std::max(1, columns);
    update_minimum_size();
}

GridContainer::Tracks GridContainer::tracks(const std::vector<Control*>& kids) const {
    Tracks t;
    // Fewer children than columns leave no empty columns, which would otherwise add separations.
    const size_t cols = std::min(kids.size(), size_t(columns_));
    t.columns.resize(cols, SpaceSlot{0, false, 1});
    // Rounds up, so 7 children in 3 columns make 3 rows; without children the division by zero is
    // skipped.
    t.rows.resize(cols ? (kids.size() + cols - 1) / cols : 0, SpaceSlot{0, false, 1});
    for (size_t i = 0; i < kids.size(); ++i) {
        const Vec2 m = kids[i]->combined_minimum_size();
        SpaceSlot& col = t.columns[i % cols];
        SpaceSlot& row = t.rows[i / cols];
        col.minimum = std::max(col.minimum, m.x);
        row.minimum = std::max(row.minimum, m.y);
        col.expand = col.expand || (kids[i]->h_size_flags() & SIZE_EXPAND);
        row.expand = row.expand || (kids[i]->v_size_flags() & SIZE_EXPAND);
    }
    return t;
}

Vec2 GridContainer::minimum_size() const {
    const Tracks t = tracks(managed_children());
    return {total(t.columns, theme_constant("h_separation")), total(t.rows, theme_constant("v_separation"))};
}

void GridContainer::layout_children() {
    const auto kids = managed_children();
    if (kids.empty()) return;
    const Tracks t = tracks(kids);
    const float hsep = theme_constant("h_separation"), vsep = theme_constant("v_separation");
    // Gaps come off before sharing: a width of 320 with three columns and a separation of 10
    // leaves 300.
    const auto widths = share_space(t.columns, size().x - hsep * float(t.columns.size() - 1));
    const auto heights = share_space(t.rows, size().y - vsep * float(t.rows.size() - 1));
    const size_t cols = t.columns.size();
    float y = 0;
    for (size_t row = 0; row < t.rows.size(); ++row) {
        float x = 0;
        // The second condition ends a last row that is only partly filled.
        for (size_t col = 0; col < cols && row * cols + col < kids.size(); ++col) {
            fit_child_in_rect(*kids[row * cols + col], {x, y, widths[col], heights[row]});
            x += widths[col] + hsep;
        }
        y += heights[row] + vsep;
    }
}

}  // namespace zf
