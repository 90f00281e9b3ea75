// Developer gallery screen: every primitive, style box and text feature side by side.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/render/font.h"

namespace zf {

std::unique_ptr<Node> make_gallery_screen(std::shared_ptr<Font> font);

}  // namespace zf
