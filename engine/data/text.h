// Text utilities over UTF-8: trimming, simple case mapping, searching, splitting and a
// small type-safe formatter. Every function takes any bytes; invalid UTF-8 passes through
// unchanged.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value.h"

namespace zf {

// Removes Unicode white space (ASCII blanks and controls \t\n\v\f\r, NBSP, the U+2000
// spaces, ideographic space...) from both ends.
std::string text_trim(std::string_view text);

// Simple one-to-one case mapping for Basic Latin, Latin-1, Latin Extended-A, and the basic
// Greek and Cyrillic alphabets. Turkish dotless ı upper-cases to I and dotted İ
// lower-cases to i; letters without a single-letter counterpart (ß) stay as they are.
std::string text_to_upper(std::string_view text);
std::string text_to_lower(std::string_view text);

// Lower case for matching typed text against names: text_to_lower, with the dotless ı taken
// as i too, so I, ı, İ and i are one letter whichever keyboard typed them.
std::string text_fold_for_search(std::string_view text);

// Byte-wise search; the empty part is contained in every text.
bool text_contains(std::string_view text, std::string_view part);

// Digits with an optional leading + or -, nothing else, at least one digit.
bool text_is_whole_number(std::string_view text);

// Replaces every occurrence of from, left to right without overlaps; an empty from
// changes nothing.
std::string text_replace_all(std::string_view text, std::string_view from, std::string_view to);

// The pieces between delimiters, empty ones included ("a,,b" gives "a", "", "b"). An
// empty delimiter gives the whole text as one piece.
std::vector<std::string> text_split(std::string_view text, std::string_view delimiter);

// printf-like formatting over Values: %s (any value, as to_text), %d (a number, truncated
// toward zero), %f (a number; default precision 6), %% for a percent sign; flags + and 0,
// a width and a .precision ("%02d", "%+d", "%.1f", "%5s"). Widths above 256 and
// precisions above 40 are clamped. A specifier without an argument left, or %d/%f given
// something that is not a number, stays in the result as written, so mistakes show.
std::string text_format_values(std::string_view format, std::span<const Value> args);

template <typename... Args>
std::string text_format(std::string_view format, const Args&... args) {
    const std::array<Value, sizeof...(Args)> values{Value(args)...};
    return text_format_values(format, values);
}

}  // namespace zf
