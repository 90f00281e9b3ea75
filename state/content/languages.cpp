// Language code lookup.
#include "state/content/languages.h"

namespace zf {

std::optional<size_t> language_index(std::string_view code) {
    for (size_t i = 0; i < LANGUAGE_CODES.size(); ++i) {
        if (LANGUAGE_CODES[i] == code) return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> LocalizedText::in_language(std::string_view code) const {
    const std::optional<size_t> index = language_index(code);
    if (!index) return std::nullopt;
    return texts[*index];
}

}  // namespace zf
