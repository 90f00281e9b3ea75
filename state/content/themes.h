// The colour themes the player can choose in the settings, in the order they are offered.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/types.h"

namespace zf {

struct ThemeRecord {
    std::string_view name;  // also the value saved as the current theme
    Color bg_top;           // screen background gradient, top
    Color bg_bottom;        // screen background gradient, bottom
    Color pitch_1;          // arena fill
    Color pitch_2;          // arena stripes
    Color panel;            // panels and cards (translucent)
    Color accent;           // highlights, borders, the loading spinner
};

inline constexpr std::string_view DEFAULT_THEME = "Mavi";
// What the title, the menu and the match show for a theme name the table does not hold.
inline constexpr std::string_view SCREEN_FALLBACK_THEME = "Turkuaz";

// All themes in table order.
std::span<const ThemeRecord> themes();

// The theme with exactly this name, or nullptr.
const ThemeRecord* find_theme(std::string_view name);

// The theme with exactly this name, else the fallback's: screens pick their own fallback,
// which must be a name in the table.
const ThemeRecord& find_theme_or(std::string_view name, std::string_view fallback);

}  // namespace zf
