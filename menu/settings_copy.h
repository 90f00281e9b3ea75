// The settings overlay's working copy, `temp_settings`.
//
// Opening the overlay copies the lasting settings of the shared state into it; its widgets
// edit only the copy (the music players follow the volume sliders at once, as a preview);
// SAVE commits every setting at once. CLOSE and the back request drop the copy and put back
// what was in force at opening: the saved theme and the music levels of the saved volumes,
// so neither a previewed theme nor a cancelled level outlives the overlay.
//
// Keys: "master_vol", "vol_settings" (a copy of the channel map), "shake_enabled",
// "vibration_enabled", "match_duration", "current_theme", and "original_theme", the theme at
// opening. "collision" and "whistle" have no slider and travel through unchanged.
#pragma once

#include "engine/data/value.h"

namespace zf {

class Global;

// The copy of the shared state's settings, the theme at opening included.
ValueMap settings_working_copy(const Global& g);

// SAVE's commit: every setting of the copy becomes the shared state's, and the copy's
// "original_theme" becomes the committed theme. Writes no file.
void commit_settings(ValueMap& temp_settings, Global& g);

// CLOSE and the back request: the theme at opening is in force again (when the copy knows
// it) and both music players take the committed volumes again.
void restore_settings_in_force(const ValueMap& temp_settings, Global& g);

}  // namespace zf
