// The three words the match screen shows: the goal pop-up and the clock at half time and
// full time, in every language. The menus and the title screen have tables of their own.
#pragma once

#include <optional>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

// Keys "GOAL", "HT" and "FT". The table has no fallback language: the match relies on the
// current language being one of the five.
const TextTable& match_texts();

// The text of a key in a language; nothing for an unknown key or a code outside the five.
std::optional<std::string_view> match_text(std::string_view key, std::string_view language_code);

}  // namespace zf
