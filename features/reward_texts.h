// The rewards' own texts, written inline per language rather than kept in the menu's text
// table: the prize dialog's titles, balance line and button, and the lucky wheel's lines.
// A language code outside the five reads the Turkish texts, and the Italian prize titles
// (which the game has only in Turkish) read the same as the Turkish ones.
//
// Keys: "VIDEO_PRIZE_TITLE", "BALANCE_PREFIX", "PRIZE_CLOSE", "WHEEL_READY",
// "WHEEL_NEXT_SPIN_PREFIX", "WHEEL_SPIN_NOW", "WHEEL_SPINNING", "WHEEL_SPIN_EARNED",
// "WHEEL_PRIZE_TITLE".
#pragma once

#include <string>
#include <string_view>

#include "state/content/languages.h"

namespace zf {

const TextTable& reward_texts();

// The text of a key in a language (the key itself for a key the table lacks).
std::string reward_text(std::string_view lang, std::string_view key);

// Follows the free-spin text on the wheel's status line, the same Turkish word in every
// language.
inline constexpr std::string_view WHEEL_READY_SUFFIX = " Hazır!";

}  // namespace zf
