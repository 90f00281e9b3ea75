// The leaderboard overlay's own texts, beside the menu's table: "WEB_PAGE_BUTTON",
// "NO_FAVOURITE", "SYNCED" (its %d is the goals sent) and "SYNC_FAILED". A language code
// outside the five reads the Turkish texts.
#pragma once

#include "state/content/languages.h"

namespace zf {

const TextTable& leaderboard_texts();

}  // namespace zf
