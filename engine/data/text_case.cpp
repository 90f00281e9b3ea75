// Simple (one code point to one code point) case mapping for the scripts the game's
// languages and team names use: Latin up to Extended-A, plus basic Greek and Cyrillic.
#include "engine/data/text.h"

#include "engine/data/utf8.h"

namespace zf {

namespace {

constexpr bool in_range(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

// In parts of Latin Extended-A capitals and small letters alternate; which one comes first
// depends on the stretch.
constexpr bool capital_is_even(char32_t cp) {
    return in_range(cp, 0x0100, 0x0137) || in_range(cp, 0x014A, 0x0177);
}
constexpr bool in_alternating_stretch(char32_t cp) {
    return capital_is_even(cp) || in_range(cp, 0x0139, 0x0148) || in_range(cp, 0x0179, 0x017E);
}
constexpr bool is_alternating_capital(char32_t cp) { return (cp % 2 == 0) == capital_is_even(cp); }

char32_t latin_to_upper(char32_t cp) {
    if (in_range(cp, 'a', 'z')) return cp - 0x20;
    if (cp == 0x00B5) return 0x039C;  // micro sign -> Greek capital mu
    if (in_range(cp, 0x00E0, 0x00FE) && cp != 0x00F7) return cp - 0x20;
    if (cp == 0x00FF) return 0x0178;
    if (cp == 0x0131) return 'I';  // Turkish dotless i
    if (cp == 0x017F) return 'S';  // long s
    if (cp == 0x0130) return cp;   // already the capital of i in Turkish
    if (in_alternating_stretch(cp) && !is_alternating_capital(cp)) return cp - 1;
    return cp;
}

char32_t latin_to_lower(char32_t cp) {
    if (in_range(cp, 'A', 'Z')) return cp + 0x20;
    if (in_range(cp, 0x00C0, 0x00DE) && cp != 0x00D7) return cp + 0x20;
    if (cp == 0x0178) return 0x00FF;
    if (cp == 0x0130) return 'i';  // Turkish dotted capital I
    if (cp == 0x0131) return cp;
    if (in_alternating_stretch(cp) && is_alternating_capital(cp)) return cp + 1;
    return cp;
}

char32_t greek_to_upper(char32_t cp) {
    if (cp == 0x03C2) return 0x03A3;  // final sigma
    if (in_range(cp, 0x03B1, 0x03CB)) return cp - 0x20;
    if (cp == 0x03AC) return 0x0386;
    if (in_range(cp, 0x03AD, 0x03AF)) return cp - 0x25;
    if (cp == 0x03CC) return 0x038C;
    if (in_range(cp, 0x03CD, 0x03CE)) return cp - 0x3F;
    return cp;
}

char32_t greek_to_lower(char32_t cp) {
    if (in_range(cp, 0x0391, 0x03AB) && cp != 0x03A2) return cp + 0x20;
    if (cp == 0x0386) return 0x03AC;
    if (in_range(cp, 0x0388, 0x038A)) return cp + 0x25;
    if (cp == 0x038C) return 0x03CC;
    if (in_range(cp, 0x038E, 0x038F)) return cp + 0x3F;
    return cp;
}

char32_t cyrillic_to_upper(char32_t cp) {
    if (in_range(cp, 0x0430, 0x044F)) return cp - 0x20;
    if (in_range(cp, 0x0450, 0x045F)) return cp - 0x50;
    return cp;
}

char32_t cyrillic_to_lower(char32_t cp) {
    if (in_range(cp, 0x0410, 0x042F)) return cp + 0x20;
    if (in_range(cp, 0x0400, 0x040F)) return cp + 0x50;
    return cp;
}

char32_t char_to_upper(char32_t cp) {
    if (cp < 0x0180) return latin_to_upper(cp);
    if (in_range(cp, 0x0370, 0x03FF)) return greek_to_upper(cp);
    if (in_range(cp, 0x0400, 0x045F)) return cyrillic_to_upper(cp);
    return cp;
}

char32_t char_to_lower(char32_t cp) {
    if (cp < 0x0180) return latin_to_lower(cp);
    if (in_range(cp, 0x0370, 0x03FF)) return greek_to_lower(cp);
    if (in_range(cp, 0x0400, 0x045F)) return cyrillic_to_lower(cp);
    return cp;
}

char32_t char_fold_for_search(char32_t cp) { return cp == 0x0131 ? U'i' : char_to_lower(cp); }

// Unchanged characters (invalid bytes among them) are copied byte for byte.
std::string map_chars(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        char32_t cp = utf8_next(text, pos);
        char32_t mapped = map(cp);
        if (mapped == cp) {
            out.append(text.substr(start, pos - start));
        } else {
            utf8_append(out, mapped);
        }
    }
    return out;
}

}  // namespace

std::string text_to_upper(std::string_view text) { return map_chars(text, char_to_upper); }

std::string text_to_lower(std::string_view text) { return map_chars(text, char_to_lower); }

std::string text_fold_for_search(std::string_view text) { return map_chars(text, char_fold_for_search); }

}  // namespace zf
