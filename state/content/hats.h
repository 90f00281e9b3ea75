// The hats the favourite team's ball can wear, in table order. The shop lists them in an
// order of its own; the ball and the menu preview look a hat up here by id.
#pragma once

#include <span>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

struct HatRecord {
    std::string_view id;            // the value saved as the equipped hat
    std::string_view texture_path;  // image at the game root
    LocalizedText name;
};

// The equipped-hat value that means no hat; it is not a row.
inline constexpr std::string_view NO_HAT = "none";

std::span<const HatRecord> hats();

// The hat with exactly this id, or nullptr (also for NO_HAT).
const HatRecord* find_hat(std::string_view id);

}  // namespace zf
