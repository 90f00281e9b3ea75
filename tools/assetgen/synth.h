// Building blocks of the sound generators: oscillators, envelopes, filters, a stereo hall
// reverb, a delay, and the helpers that make loops seamless.
//
// Everything works on float samples at kSampleRate. Filters are the topology-preserving
// (trapezoidal) state-variable kind, so cutoffs can sweep every sample without zipper noise.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/assetgen/rng.h"
#include "tools/assetgen/sound_buffer.h"

namespace zf {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

double midi_to_hz(double note);
size_t seconds_to_frames(double seconds);

// ---------------------------------------------------------------------------------------
// Oscillators. `phase` is in cycles [0, 1); `step` is frequency / sample rate.

// Band-limited sawtooth (polynomial correction of the jump), -1..1.
float saw_blep(double phase, double step);

// Band-limited square with the given duty cycle, -1..1.
float square_blep(double phase, double step, double duty = 0.5);

// A free-running oscillator that advances its own phase.
struct Oscillator {
    double phase = 0.0;
    float saw(double hz);
    float square(double hz, double duty = 0.5);
    float sine(double hz);
    float triangle(double hz);
};

// ---------------------------------------------------------------------------------------
// Envelopes.

// Attack-decay-sustain-release level at time t (seconds) for a note held `hold` seconds.
// Attack is linear, decay and release are exponential-looking curves.
float adsr(double t, double hold, double attack, double decay, double sustain, double release);

// Exponential decay from 1 with the given time constant; 0 before t = 0.
inline float decay_env(double t, double tau) { return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

// ---------------------------------------------------------------------------------------
// Filters.

// Precomputed state-variable filter coefficients, for voices that retune only every few
// samples (the tangent is the costly part).
struct SvfCoeffs {
    double k = 1.0, a1 = 1.0, a2 = 0.0, a3 = 0.0;
    static SvfCoeffs make(double cutoff_hz, double q);
};

// State-variable filter: one call gives low-, band- and high-pass outputs together.
struct Svf {
    struct Out {
        float low, band, high;
    };
    float ic1 = 0.0f, ic2 = 0.0f;
    // `q` is the resonance (0.5 = gentle, 5 = ringing).
    Out process(float x, double cutoff_hz, double q) { return process(x, SvfCoeffs::make(cutoff_hz, q)); }
    Out process(float x, const SvfCoeffs& c);
    float low(float x, double cutoff_hz, double q = 0.707) { return process(x, cutoff_hz, q).low; }
    float band(float x, double cutoff_hz, double q) { return process(x, cutoff_hz, q).band; }
    float high(float x, double cutoff_hz, double q = 0.707) { return process(x, cutoff_hz, q).high; }
};

// One-pole smoother / low-pass; high-pass is the input minus it.
struct OnePole {
    float z = 0.0f;
    float low(float x, double cutoff_hz);
    float high(float x, double cutoff_hz) { return x - low(x, cutoff_hz); }
};

// Removes DC with a very low high-pass (about 10 Hz). A `circular` sound is treated as a
// loop, so the filter enters the start already settled on the end.
void remove_dc(std::vector<float>& samples, bool circular = false);

// ---------------------------------------------------------------------------------------
// Effects.

// Stereo hall: parallel damped combs into series all-passes, slightly different per side.
class Reverb {
public:
    Reverb(double room_size, double damping, uint64_t seed);
    // Adds the wet signal of `input` (mono send) to left/right.
    void process(const std::vector<float>& input, std::vector<float>& left, std::vector<float>& right, float wet);

private:
    struct Line {
        std::vector<float> buffer;
        size_t pos = 0;
        float filter_state = 0.0f;
    };
    float run_side(std::vector<Line>& combs, std::vector<Line>& allpasses, float x);
    std::vector<Line> combs_l_, combs_r_, allpass_l_, allpass_r_;
    float feedback_, damping_;
};

// Tempo delay: left and right taps alternate (ping-pong), each repeat filtered darker.
void ping_pong_delay(const std::vector<float>& input, std::vector<float>& left, std::vector<float>& right,
                     double delay_seconds, float feedback, float wet, double tone_hz);

// ---------------------------------------------------------------------------------------
// Mixing helpers.

// Equal-power pan: -1 left, 0 centre, 1 right.
struct PanGains {
    float left, right;
};
PanGains pan_gains(double pan);

// Adds `source` at frame `offset` of `out` with gain and pan. With `wrap` the frames that
// would run past the end continue at the start (circular mixing for loops).
void mix_into(Sound& out, const std::vector<float>& source, long offset, float gain, double pan, bool wrap);

// A group of instruments: the dry stereo mix plus a mono send to a shared reverb.
struct Bus {
    Sound dry;
    std::vector<float> send;

    explicit Bus(size_t frames) : dry(2, frames), send(frames, 0.0f) {}
    // Places one rendered voice at `seconds` with gain, pan and reverb send level.
    void add(const std::vector<float>& voice, double seconds, float gain, double pan, float send_level);
    // Runs the send through the reverb and adds the result to the dry mix.
    void apply_reverb(Reverb& reverb, float wet);
    // Adds this bus into `out` at the given gain.
    void mix_to(Sound& out, float gain) const;
};

// Folds everything after `loop_frames` back onto the start and cuts the sound to the loop,
// so ringing notes and reverb tails at the end carry on through the loop point.
void fold_tail(Sound& sound, size_t loop_frames);

// Makes a sound rendered `loop_frames` + fade frames long loop seamlessly: the overhang is
// cross-faded (equal power, for uncorrelated material) into the start, then cut off.
void crossfade_loop(Sound& sound, size_t loop_frames);

// Soft limiter: gain follows the peak envelope so that output stays below `ceiling`.
// With `circular`, the envelope is run over the sound twice so the loop point is seamless.
void limit(Sound& sound, float ceiling, double release_seconds, bool circular);

}  // namespace zf
