// The replay dialog's texts: its question and its two answers, "QUESTION", "NO" and "YES".
// A language code outside the five reads the Turkish texts.
#pragma once

#include "state/content/languages.h"

namespace zf {

const TextTable& replay_texts();

}  // namespace zf
