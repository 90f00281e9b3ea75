/*
 * Converts between UTF-8 bytes and code points. utf8_next does the decoding for utf8_length and
 * utf8_decode, and moves pos by at least one byte per call, so their loops end. utf8_append does
 * the encoding for utf8_encode. Decoding and encoding again turns invalid bytes into U+FFFD
 * instead of keeping them.
 */
#include "engine/data/utf8.h"

namespace zf {

char32_t utf8_next(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (pos >= text.size()) { pos += 1; return REPLACEMENT_CHAR; }  // never read past the end
    unsigned char b0 = byte(pos);
    int extra;
    char32_t cp;
    char32_t min_value;
    if (b0 < 0x80) { pos += 1; return b0; }
    // The lead byte gives the length and the first bits; min_value is the smallest code point that
    // needs this length. For E2 82 AC, cp goes from 2 to 0x82 to 0x20AC.
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; min_value = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; min_value = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; min_value = 0x10000; }
    else { pos += 1; return REPLACEMENT_CHAR; }
    // A sequence cut off by the end of the text gives up one byte only, so the bytes after it are
    // tried on their own.
    if (pos + extra >= text.size()) { pos += 1; return REPLACEMENT_CHAR; }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) { pos += 1; return REPLACEMENT_CHAR; }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below 0x80), values past the Unicode range and
    // surrogates.
    if (cp < min_value || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { pos += 1; return REPLACEMENT_CHAR; }
    pos += extra + 1;
    return cp;
}

void utf8_append(std::string& out, char32_t cp) {
    // This comes before the length is chosen, or a surrogate would be written as three bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT_CHAR;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t utf8_length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) utf8_next(text, pos);
    return n;
}

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out += utf8_next(text, pos);
    return out;
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) utf8_append(out, cp);
    return out;
}

}  // namespace zf
