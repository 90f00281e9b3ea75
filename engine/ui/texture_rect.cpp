/*
 * Draws one texture inside a control: the texture and the expand flag decide the size it asks for,
 * while the stretch mode changes only the rectangle that draw fills.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace zf {

TextureRect::TextureRect(TextureId texture, std::string name) : Control(std::move(name)), texture_(texture) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(TextureId texture) {
    texture_ = texture;
    changed();
}

void TextureRect::set_stretch_mode(StretchMode mode) {
    stretch_ = mode;
    queue_redraw();
}

void TextureRect::set_expand(bool on) {
    expand_ = on;
    update_minimum_size();
}

Vec2 TextureRect::minimum_size() const {
    if (expand_ || !texture_) return {0, 0};
    const TextureInfo info = texture_info(texture_);
    return {float(info.width), float(info.height)};
}

Rect TextureRect::image_rect() const {
    const Rect whole{0, 0, size().x, size().y};
    const TextureInfo info = texture_info(texture_);
    // An image without width or height would divide by zero below.
    if (stretch_ == StretchMode::Scale || info.width <= 0 || info.height <= 0) return whole;
    // The smaller ratio makes both sides fit: a 120 by 60 image in an 84 by 84 control gets k =
    // 0.7, so it is 84 by 42 with 21 free above and below.
    const float k = std::min(whole.w / float(info.width), whole.h / float(info.height));
    const float w = float(info.width) * k, h = float(info.height) * k;
    return {(whole.w - w) * 0.5f, (whole.h - h) * 0.5f, w, h};
}

void TextureRect::draw(DrawList& list) {
    if (!texture_) return;
    list.add_textured_rect(texture_, image_rect(), {0, 0, 1, 1}, Color{1, 1, 1, 1});
}

}  // namespace zf
