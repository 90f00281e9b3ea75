// Language codes and text lookup.
#include "state/content/languages.h"

namespace zf {

namespace {

// Turns a language code into a column number and reads texts by that column, using short linear
// searches for both the code and the key. TextTable::text() finds the row, then leaves the column
// and the fallback to in_language().
constexpr size_t TURKISH_COLUMN = 0;
constexpr size_t ENGLISH_COLUMN = 1;
// Stops the build if the languages are reordered, since the fallbacks would then read the wrong
// column.
static_assert(LANGUAGE_CODES[TURKISH_COLUMN] == "TR" && LANGUAGE_CODES[ENGLISH_COLUMN] == "ENG");

}  // namespace

std::optional<size_t> language_index(std::string_view code) {
    for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i) {
        if (LANGUAGE_CODES[i] == code) return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> LocalizedText::in_language(std::string_view code, LanguageFallback fallback) const {
    if (const std::optional<size_t> index = language_index(code)) return texts[*index];
    // Reached only for a code outside LANGUAGE_CODES, such as "tr".
    switch (fallback) {
        case LanguageFallback::English: return texts[ENGLISH_COLUMN];
        case LanguageFallback::Turkish: return texts[TURKISH_COLUMN];
        case LanguageFallback::None: break;
    }
    return std::nullopt;
}

const LocalizedText* TextTable::find(std::string_view key) const {
    for (const TextRow& row : rows) {
        if (row.key == key) return &row.text;
    }
    return nullptr;
}

std::optional<std::string_view> TextTable::text(std::string_view code, std::string_view key) const {
    const LocalizedText* texts = find(key);
    // The fallback covers unknown codes, not unknown keys.
    if (!texts) return std::nullopt;
    return texts->in_language(code, fallback);
}

}  // namespace zf
