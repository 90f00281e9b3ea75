// UTF-8 decoding and encoding. Invalid bytes decode as U+FFFD one byte at a time, so any
// byte string can be walked without stopping.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zf {

inline constexpr char32_t REPLACEMENT_CHAR = 0xFFFD;

// Decodes the code point starting at text[pos] and advances pos past it. At or past the
// end it gives U+FFFD and still advances, so a careless loop cannot read out of bounds.
char32_t utf8_next(std::string_view text, size_t& pos);
// Appends the UTF-8 form of a code point (invalid ones as U+FFFD).
void utf8_append(std::string& out, char32_t cp);
// Number of code points in text.
size_t utf8_length(std::string_view text);
std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);

}  // namespace zf
