// Trimming, searching, splitting and replacing. Case mapping is in text_case.cpp and the
// formatter in text_format.cpp.
#include "engine/data/text.h"

#include "engine/data/utf8.h"

namespace zf {

namespace {

// The White_Space code points of Unicode.
bool is_white_space(char32_t cp) {
    if (cp == 0x20 || (cp >= 0x09 && cp <= 0x0D)) return true;
    // Other ASCII characters leave early, without the longer test.
    if (cp < 0x85) return false;
    return cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
           cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

}  // namespace

// Walks forward over whole characters, since a space such as U+3000 takes several bytes. For "  a
// b " start becomes 2 and end 5, so the inner blank stays.
std::string text_trim(std::string_view text) {
    size_t start = text.size();  // where the first non-space character begins
    size_t end = 0;              // where the last non-space character ends
    for (size_t pos = 0; pos < text.size();) {
        size_t at = pos;
        if (is_white_space(utf8_next(text, pos))) continue;
        if (start == text.size()) start = at;
        end = pos;
    }
    // Text that is empty or all white space never moves start and end from their first values.
    if (start >= end) return {};
    return std::string(text.substr(start, end - start));
}

bool text_contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool text_is_whole_number(std::string_view text) {
    // Just one sign is dropped, so "+-5" fails in the loop. The size of the number is not checked:
    // it may exceed int64.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string text_replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would match at pos without moving it, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    // The search goes on behind the match in the input, so inserted text is not searched again:
    // "a" to "aa" turns "aba" into "aabaa".
    for (size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        out.append(text.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(text.substr(pos));
    return out;
}

std::vector<std::string> text_split(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(delimiter, pos)) != std::string_view::npos; pos = hit + delimiter.size()) {
        pieces.emplace_back(text.substr(pos, hit - pos));
    }
    // The tail is added even when empty, so "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.emplace_back(text.substr(pos));
    return pieces;
}

}  // namespace zf
