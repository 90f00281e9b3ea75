// Decibel volumes.
//
// The game sets every player's volume in decibels. -80 dB (or anything lower) is silence.
// SDL_mixer's channel volume runs from 0 to 128, where 128 is the sound's own level
// (0 dB); levels above 0 dB are reached by a small gain stage on the channel instead
// (see mixer_channels.cpp), so a menu theme set to +0.93 dB really plays louder.
#pragma once

namespace zf {

inline constexpr float SILENCE_DB = -80.0f;
// Gains above this are clamped: a stray huge value would only turn the sound into noise.
inline constexpr float MAX_BOOST_DB = 24.0f;
inline constexpr int MIXER_FULL_VOLUME = 128;

// 10^(dB/20); SILENCE_DB or below (and NaN) gives 0.
float db_to_linear(float db);

// 20 * log10(gain); a gain of 0 or below gives SILENCE_DB.
float linear_to_db(float gain);

// How a decibel volume is split for SDL_mixer: the channel volume (0..128, rounded to the
// nearest step, so very quiet levels below about -48 dB fall to 0) and the extra gain
// applied on top of full volume (1 up to 0 dB).
struct MixerLevel {
    int volume = MIXER_FULL_VOLUME;
    float boost = 1.0f;
};
MixerLevel mixer_level_for_db(float db);

}  // namespace zf
