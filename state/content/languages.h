// The five languages of the game's texts and a text value that holds one string per
// language. Every text table of the content is built from LocalizedText.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zf {

// Language codes in the order every text table lists its columns.
inline constexpr std::array<std::string_view, 5> LANGUAGE_CODES = {"TR", "ENG", "ESP", "POR", "ITA"};
inline constexpr std::string_view DEFAULT_LANGUAGE = "TR";

// Position of a code in LANGUAGE_CODES; nothing for any other code (codes are exact,
// "tr" is not "TR").
std::optional<size_t> language_index(std::string_view code);

// One text per language, in the order of LANGUAGE_CODES.
struct LocalizedText {
    std::array<std::string_view, LANGUAGE_CODES.size()> texts;

    // The text of a language code. There is no fallback language: a code outside the
    // five gives nothing and the caller decides what to show.
    std::optional<std::string_view> in_language(std::string_view code) const;
};

}  // namespace zf
