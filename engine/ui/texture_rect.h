// Texture rectangle: an image stretched over the control, or kept in its proportions and
// centred. It asks for the image's size unless `expand` is set, in which case only the
// custom minimum counts. Tint it with modulate or self_modulate; pointer input passes.
#pragma once

#include "engine/ui/control.h"

namespace zf {

enum class StretchMode { Scale, KeepAspectCentered };

class TextureRect : public Control {
public:
    explicit TextureRect(TextureId texture = 0, std::string name = {});
    std::string_view theme_type() const override { return "TextureRect"; }

    TextureId texture() const { return texture_; }
    void set_texture(TextureId texture);
    StretchMode stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode mode);
    bool expand() const { return expand_; }
    void set_expand(bool on);

    // Where the image lands inside the control.
    Rect image_rect() const;
    void draw(DrawList& list) override;

protected:
    Vec2 minimum_size() const override;

private:
    TextureId texture_;
    StretchMode stretch_ = StretchMode::Scale;
    bool expand_ = false;
};

}  // namespace zf
