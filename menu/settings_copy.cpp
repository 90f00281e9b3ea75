// The settings' working copy: fill, commit and restore.
#include "menu/settings_copy.h"

#include "state/global.h"

namespace zf {

namespace {

// An absent key yields a shared empty value, static so that the returned reference stays valid;
// the caller's typed read then supplies the fallback.
const Value& copied(const ValueMap& temp_settings, std::string_view key) {
    static const Value missing;
    const Value* value = temp_settings.find(key);
    return value ? *value : missing;
}

const ValueMap& copied_channels(const ValueMap& temp_settings, const ValueMap& fallback) {
    const ValueMap* channels = copied(temp_settings, "vol_settings").if_map();
    return channels ? *channels : fallback;
}

}  // namespace

ValueMap settings_working_copy(const Global& g) {
    return {
        {"master_vol", g.master_vol},
        {"vol_settings", g.vol_settings},
        {"shake_enabled", g.shake_enabled},
        {"vibration_enabled", g.vibration_enabled},
        {"match_duration", g.match_duration},
        {"current_theme", g.current_theme},
        {"original_theme", g.current_theme},
    };
}

void commit_settings(ValueMap& temp_settings, Global& g) {
    g.master_vol = copied(temp_settings, "master_vol").as_real(g.master_vol);
    // Without a channel map in the copy the helper returns g.vol_settings itself, and the
    // assignment changes nothing.
    g.vol_settings = copied_channels(temp_settings, g.vol_settings);
    g.shake_enabled = copied(temp_settings, "shake_enabled").as_bool(g.shake_enabled);
    // Falls back to on, as the vibration toggle does, not to the value in force.
    g.vibration_enabled = copied(temp_settings, "vibration_enabled").as_bool(true);
    g.match_duration = copied(temp_settings, "match_duration").as_int(g.match_duration);
    g.current_theme = copied(temp_settings, "current_theme").as_string(g.current_theme);
    // A restore after saving now keeps the saved theme instead of bringing back the one from
    // opening.
    temp_settings.set("original_theme", g.current_theme);
}

void restore_settings_in_force(const ValueMap& temp_settings, Global& g) {
    g.current_theme = copied(temp_settings, "original_theme").as_string(g.current_theme);
    // The sliders wrote only to the copy, so the shared state still holds the committed volumes to
    // play at.
    g._update_bg_music_volume();
    g._update_goal_music_volume();
}

}  // namespace zf
