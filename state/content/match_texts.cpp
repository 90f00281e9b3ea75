// Match text rows.
#include "state/content/match_texts.h"

namespace zf {

namespace {

constexpr MatchText MATCH_TEXT_ROWS[] = {
    {"GOAL", {{"GOL!", "GOAL!", "¡GOL!", "GOLO!", "GOL!"}}},
    {"HT", {{"IY", "HT", "MT", "INT", "PT"}}},
    {"FT", {{"MS", "FT", "FINAL", "FIM", "FINALE"}}},
};

}  // namespace

std::span<const MatchText> match_texts() { return MATCH_TEXT_ROWS; }

std::optional<std::string_view> match_text(std::string_view key, std::string_view language_code) {
    for (const MatchText& row : MATCH_TEXT_ROWS) {
        if (row.key == key) return row.text.in_language(language_code);
    }
    return std::nullopt;
}

}  // namespace zf
