// Separators: a line across a row (HSeparator) or down a column (VSeparator), drawn with the
// style "separator" (a line style: thickness and colour). The constant "separation" is the
// room it asks for across the line.
#pragma once

#include "engine/ui/control.h"

namespace zf {

class Separator : public Control {
public:
    Separator(bool vertical, std::string name);
    std::string_view theme_type() const override { return vertical_ ? "VSeparator" : "HSeparator"; }
    bool vertical() const { return vertical_; }

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;

private:
    bool vertical_;
};

class HSeparator : public Separator {
public:
    explicit HSeparator(std::string name = {}) : Separator(false, std::move(name)) {}
};

class VSeparator : public Separator {
public:
    explicit VSeparator(std::string name = {}) : Separator(true, std::move(name)) {}
};

}  // namespace zf
