// Synthesised instruments for the music and the goal fanfare. Each function renders one
// hit or note, dry and mono, from its first sample to the end of its release; the caller
// places it in the mix with mix_into().
#pragma once

#include <vector>

#include "tools/assetgen/rng.h"

namespace zf {

// A pitched note: MIDI note number, held seconds and a 0..1 strength.
struct Note {
    double pitch;
    double hold;
    double velocity = 1.0;
};

// ----- drums

// Four-on-the-floor kick: a sine that falls from a high pitch into a round sub, plus a click.
std::vector<float> render_kick(Rng& rng, double velocity);

// Backbeat snare: a tuned shell tone under a band of noise (the wires).
std::vector<float> render_snare(Rng& rng, double velocity);

// Hand clap: a few quick noise bursts followed by a short diffuse tail.
std::vector<float> render_clap(Rng& rng, double velocity);

// Hi-hat from metallic square partials and bright noise; `open` rings longer.
std::vector<float> render_hat(Rng& rng, double velocity, bool open);

// Crash cymbal, a long bright wash.
std::vector<float> render_crash(Rng& rng, double velocity);

// Timpani at the given pitch: a tuned membrane with a soft mallet thump.
std::vector<float> render_timpani(Rng& rng, double pitch, double velocity);

// Reverse-swelling noise that rises into a downbeat (length in seconds).
std::vector<float> render_riser(Rng& rng, double seconds);

// ----- pitched voices

// Synth bass: saw and sub square through an envelope-swept low-pass.
std::vector<float> render_bass(const Note& note);

// Bright plucked chord tone (off-beat stabs and arpeggios).
std::vector<float> render_pluck(const Note& note, double detune_cents);

// Soft sustained pad of detuned saws.
std::vector<float> render_pad(const Note& note, Rng& rng);

// Singing lead: two detuned saws and a square, vibrato after the attack, slide from `from_pitch`.
std::vector<float> render_lead(const Note& note, double from_pitch);

// Brass section voice: detuned saws with a brightness that follows the breath, a scoop into
// the pitch and a growing vibrato.
std::vector<float> render_brass(const Note& note, Rng& rng, double brightness);

}  // namespace zf
