/*
 * Turns decibels into gain and back and splits a level for the mixer: -6 dB gives gain 0.501 and
 * volume 64, while +6 dB keeps volume 128 with boost 1.995.
 */
#include "engine/audio/audio_volume.h"

#include <algorithm>
#include <cmath>

namespace zf {

float db_to_linear(float db) {
    if (!(db > SILENCE_DB)) return 0.0f;  // also catches NaN
    return std::pow(10.0f, std::min(db, MAX_BOOST_DB) / 20.0f);
}

float linear_to_db(float gain) {
    if (!(gain > 0.0f)) return SILENCE_DB;
    return 20.0f * std::log10(gain);
}

MixerLevel mixer_level_for_db(float db) {
    float gain = db_to_linear(db);
    MixerLevel level;
    if (gain > 1.0f) {
        level.boost = gain;
        return level;
    }
    level.volume = static_cast<int>(std::lround(gain * MIXER_FULL_VOLUME));
    return level;
}

}  // namespace zf
