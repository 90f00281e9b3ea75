// The main menu's text table: every caption, placeholder, title and toast of the menu and its
// overlays, by text key, in the five languages. A language code outside the five reads the
// English texts. The title screen and the match have tables of their own.
//
// Placeholders are printf-style and filled by the caller with text_format (engine/data):
// AD_COOLDOWN_WAIT takes minutes and seconds (%02d:%02d), EARNED_REWARD the amount and the
// coin word (%s %s), FAV_CONFIRM_DESC and STATS_TEAM a team name (%s; STATS_TEAM is
// upper-cased after filling), GOALS_DIFF_LABEL a signed difference (%+d) and
// STATS_CLEAN_SHEETS a count (%d).
#pragma once

#include <string>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

// The 119 rows, in the order the menu's pages show them.
const TextTable& menu_texts();

// The text of a key; the key itself when the table lacks it.
std::string menu_text(std::string_view lang, std::string_view key);
// The text of a key; the caller's default when the table lacks it.
std::string menu_text(std::string_view lang, std::string_view key, std::string_view fallback);
// The text of a label's key: the language's text, else the English one, else the key. Every
// row has all five languages, so this reads as the plain form does.
std::string menu_label_text(std::string_view lang, std::string_view key);

}  // namespace zf
