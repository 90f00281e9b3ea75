// Inline reward texts.
#include "features/reward_texts.h"

namespace zf {

std::string_view inline_text(const LocalizedText& text, std::string_view language_code) {
    return text.in_language(language_code).value_or(text.texts.front());
}

}  // namespace zf
