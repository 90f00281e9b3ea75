// The sign-in prompt's own texts. Italian has none of its own and reads the Turkish ones,
// as does any other code.
#pragma once

#include "state/content/languages.h"

namespace zf {

// Rows "TITLE", "QUESTION", "CONNECT" and "LATER".
const TextTable& sign_in_prompt_texts();

}  // namespace zf
