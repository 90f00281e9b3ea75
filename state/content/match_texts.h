// The three words the match screen shows: the goal pop-up and the clock at half time and
// full time, in every language. The menus and the title screen have tables of their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

struct MatchText {
    std::string_view key;  // "GOAL", "HT" or "FT"
    LocalizedText text;
};

std::span<const MatchText> match_texts();

// The text of a key in a language. Nothing for an unknown key or a language code outside
// the five: the match relies on the current language being one of them and has no
// fallback language.
std::optional<std::string_view> match_text(std::string_view key, std::string_view language_code);

}  // namespace zf
