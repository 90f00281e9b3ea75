// The title screen's own texts: fourteen keys in the five languages, the order the language
// button cycles through, and the short codes it shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

// The fourteen rows; a language code outside the five reads the English texts.
const TextTable& title_texts();

// The order the language button goes through, after "ITA" again "TR".
inline constexpr std::array<std::string_view, 5> LANG_CYCLE = {"TR", "ENG", "ESP", "POR", "ITA"};

// A key's text in a language; a code outside the five reads the English column and an
// unknown key gives the key itself. Two texts carry the studio's web address (a build
// setting, passed in as studio_web_url): SUBTITLE is the studio's name, a bullet and the
// address (the name alone when the address is not set), VISIT_WEB the address and an arrow.
std::string title_text(std::string_view key, std::string_view lang, std::string_view studio_web_url = {});

// What the language button shows for a code: "EN" for "ENG" and so on; "TR" for a code
// outside the cycle.
std::string_view lang_display(std::string_view lang);

// The code after lang in LANG_CYCLE; a code outside the cycle counts as the first.
std::string_view next_lang(std::string_view lang);

}  // namespace zf
