// Developer sheet of the ball skins (--start skins-sheet): every skin at the three sizes the
// game paints it, on the match ball, the settings preview and a shop card, animated.
#pragma once

#include <memory>

#include "engine/core/node.h"

namespace zf {

std::unique_ptr<Node> make_skins_sheet_screen();

}  // namespace zf
