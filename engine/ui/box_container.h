// Rows and columns: children side by side along one axis, `separation` apart (a theme
// constant; negative values make neighbours overlap). When no child expands, the alignment
// places the group at the start, centre or end of the free room.
#pragma once

#include "engine/ui/container.h"

namespace zf {

enum class BoxAlignment { Begin, Center, End };

class BoxContainer : public Container {
public:
    BoxContainer(bool vertical, std::string name = {});
    std::string_view theme_type() const override { return "BoxContainer"; }

    bool vertical() const { return vertical_; }
    BoxAlignment alignment() const { return alignment_; }
    void set_alignment(BoxAlignment alignment) { alignment_ = alignment; }

protected:
    Vec2 minimum_size() const override;
    void layout_children() override;

private:
    bool vertical_;
    BoxAlignment alignment_ = BoxAlignment::Begin;
};

// A row: children left to right.
class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

// A column: children top to bottom.
class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

}  // namespace zf
