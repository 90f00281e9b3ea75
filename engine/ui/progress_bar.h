// Progress bar: the style "background" over the whole bar and the style "fill" over the
// part from the left that the value has reached. It shows no text.
#pragma once

#include "engine/ui/control.h"

namespace zf {

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name = {});
    std::string_view theme_type() const override { return "ProgressBar"; }

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double value() const { return value_; }
    void set_range(double min_value, double max_value);
    // Clamped to the range.
    void set_value(double value);
    // How far the value has come, 0..1.
    double ratio() const;

    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;

private:
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace zf
