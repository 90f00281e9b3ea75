// The five languages of the game's texts, and the one localized-text type every text table of
// the game is built from: a text in each language, and tables of such texts by key. Each
// table says which column a language code outside the five reads.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zf {

// Language codes in the order every text table lists its columns.
inline constexpr std::array<std::string_view, 5> LANGUAGE_CODES = {"TR", "ENG", "ESP", "POR", "ITA"};
inline constexpr std::string_view DEFAULT_LANGUAGE = "TR";

// Position of a code in LANGUAGE_CODES; nothing for any other code (codes are exact,
// "tr" is not "TR").
std::optional<size_t> language_index(std::string_view code);

// What a table shows for a language code outside the five.
enum class LanguageFallback {
    None,     // nothing: the caller decides
    English,  // the "ENG" text
    Turkish,  // the "TR" text, the game's default language
};

// One text per language, in the order of LANGUAGE_CODES.
struct LocalizedText {
    std::array<std::string_view, LANGUAGE_CODES.size()> texts;

    // The text of a language code; a code outside the five reads the fallback's text
    // (nothing with LanguageFallback::None).
    std::optional<std::string_view> in_language(std::string_view code,
                                                LanguageFallback fallback = LanguageFallback::None) const;
};

// One row of a text table: a text key and its texts.
struct TextRow {
    std::string_view key;
    LocalizedText text;
};

// A table of texts by key, in the order its rows are declared.
struct TextTable {
    std::span<const TextRow> rows;
    LanguageFallback fallback;

    // The texts of a key, or nullptr when the table lacks it.
    const LocalizedText* find(std::string_view key) const;
    // The text of a key in a language, the table's fallback deciding for a code outside the
    // five; nothing for a key the table lacks.
    std::optional<std::string_view> text(std::string_view code, std::string_view key) const;
};

}  // namespace zf
