// Panel: draws the style "panel" over the whole control. It stops the pointer by default,
// so pressing a dialog's panel does nothing to what lies beneath.
#pragma once

#include "engine/ui/control.h"

namespace zf {

class Panel : public Control {
public:
    explicit Panel(std::string name = {}) : Control(std::move(name)) {}
    std::string_view theme_type() const override { return "Panel"; }

    void draw(DrawList& list) override;
    int opaque_rects(Rect* out) const override;
};

}  // namespace zf
