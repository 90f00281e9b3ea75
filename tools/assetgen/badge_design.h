// Club badges: a roundel or a shield in the club's two colours with its short code, 256 x
// 256 with transparent corners. The layout (ringed roundel, sash, stripes with a banner,
// split shield) follows from the code, so every club keeps its look from build to build.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

namespace zf {

constexpr int kBadgeSize = 256;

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
