// Crowd members: one voice is a buzzing source shaped by three vowel formants. Dozens of
// them together make the murmur, the cheers and the chants of a stadium.
#pragma once

#include <vector>

#include "tools/assetgen/rng.h"

namespace zf {

enum class Vowel { A, E, I, O, U };

// One sung or shouted syllable of a chant: start and length in seconds, pitch as an
// offset in semitones from the singer's own pitch.
struct Syllable {
    double start;
    double length;
    double semitones;
    Vowel vowel;
};

// A fan shouting one long cheer ("yeaaah"): the pitch lifts by `lift` semitones over the
// first second, the vowel opens, and the voice fades over its last half second.
std::vector<float> render_cheer(Rng& rng, double seconds, double pitch_hz, double lift);

// A fan talking or calling out: random syllables with gaps, the murmur of the stands.
std::vector<float> render_babble(Rng& rng, double seconds, double pitch_hz);

// A fan singing a chant; timing and pitch drift a little, as in any real crowd.
std::vector<float> render_chant(Rng& rng, const std::vector<Syllable>& syllables, double pitch_hz);

// Many hands clapping together once: a cloud of short noise bursts around t = 0.03 s.
std::vector<float> render_crowd_clap(Rng& rng, int hands, double spread_seconds);

}  // namespace zf
