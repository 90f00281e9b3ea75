// Match text rows.
#include "state/content/match_texts.h"

namespace zf {

namespace {

// Keeps the match words in a constant table and answers lookups by key and language.
constexpr TextRow MATCH_TEXT_ROWS[] = {
    {"GOAL", {{"GOL!", "GOAL!", "¡GOL!", "GOLO!", "GOL!"}}},
    {"HT", {{"IY", "HT", "MT", "INT", "PT"}}},
    {"FT", {{"MS", "FT", "FINAL", "FIM", "FINALE"}}},
};

constexpr TextTable MATCH_TEXTS{MATCH_TEXT_ROWS, LanguageFallback::None};

}  // namespace

const TextTable& match_texts() { return MATCH_TEXTS; }

std::optional<std::string_view> match_text(std::string_view key, std::string_view language_code) {
    // The arguments change places here; both are string_views, so the wrong order would still
    // compile.
    return MATCH_TEXTS.text(language_code, key);
}

}  // namespace zf
