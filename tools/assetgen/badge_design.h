// Club badges: a roundel or a shield in the club's two colours with its short code, with
// transparent corners. The layout (ringed roundel, sash, stripes with a banner, split
// shield) follows from the code, so every club keeps its look from build to build. Layouts
// are drawn on a 256-unit grid and reduced to the badge size, which is about what the
// largest phone screens show (82 layout pixels at 1.6x).
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

namespace zf {

constexpr int kBadgeSize = 128;

enum class BadgeLayout { RingedRoundel, SashRoundel, StripedRoundel, SplitShield };

struct BadgeSpec {
    std::string code;  // as stored, e.g. "GAL" or "PAOK"
    Rgba primary;
    Rgba secondary;
};

// The layout a code gets (a hash of the code, so it is stable and spread evenly).
BadgeLayout layout_for(const std::string& code);

Canvas paint_badge(const BadgeSpec& spec, const Font& font);

}  // namespace zf
