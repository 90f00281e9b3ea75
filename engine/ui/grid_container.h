// A grid: children row by row in a fixed number of columns. A column is as wide as its
// widest child and a row as high as its highest; columns (rows) holding a child that expands
// horizontally (vertically) share the free room. Separations are the theme constants
// h_separation and v_separation.
#pragma once

#include "engine/ui/container.h"

namespace zf {

class GridContainer : public Container {
public:
    explicit GridContainer(int columns = 1, std::string name = {});
    std::string_view theme_type() const override { return "GridContainer"; }

    int columns() const { return columns_; }
    void set_columns(int columns);

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;

private:
    int columns_;

    // Minimum and expansion per column and per row of the managed children.
    struct Tracks {
        std::vector<SpaceSlot> columns, rows;
    };
    Tracks tracks(const std::vector<Control*>& kids) const;
};

}  // namespace zf
