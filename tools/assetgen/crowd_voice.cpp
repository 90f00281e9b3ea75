/*
 * Synthesizes people shouting, talking, singing and clapping as buffers of float samples. The
 * three voice renderers each hand render_voice a function from time to pitch, formants, loudness
 * and breath; it asks for these once per control block and sends a saw wave mixed with noise
 * through three band-passes. The caller's random generator first picks the traits of a voice and
 * then feeds its pitch drift and noise, so changing the order or number of draws changes every
 * sound after it. Claps bypass the voice and add up short bursts of filtered noise.
 */
#include "tools/assetgen/crowd_voice.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/synth.h"

namespace zf {

namespace {

struct Formants {
    double f1, f2, f3;
};

// Formant centres of the five vowels as a shouting adult voice makes them.
Formants formants_of(Vowel vowel) {
    switch (vowel) {
        case Vowel::A: return {760.0, 1260.0, 2550.0};
        case Vowel::E: return {530.0, 1840.0, 2550.0};
        case Vowel::I: return {340.0, 2200.0, 2950.0};
        case Vowel::O: return {530.0, 880.0, 2450.0};
        case Vowel::U: return {370.0, 760.0, 2350.0};
    }
    // Reached only for a value outside the enum; a neutral vowel is returned.
    return {600.0, 1200.0, 2500.0};
}

Formants blend(const Formants& a, const Formants& b, double w) {
    return {a.f1 + (b.f1 - a.f1) * w, a.f2 + (b.f2 - a.f2) * w, a.f3 + (b.f3 - a.f3) * w};
}

double smoothstep(double x) {
    // The clamp lets callers pass any time ratio: before the ramp the result stays 0 and after it
    // 1. An input of 0.25 gives 0.0625 * 2.5, about 0.156.
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// What a voice does at one moment; the renderer asks for it every control block.
struct VoiceFrame {
    double pitch_hz;
    Formants formants;
    double level;
    double breath;  // 0 pure buzz, 1 all air
};

// Pitch and filter settings are computed once per block of this many samples, which spares the
// costly coefficient maths. Only the loudness is smoothed inside a block, so a much larger value
// would make pitch and vowel changes audible as steps.
constexpr size_t kControlBlock = 32;

// The common voice: a slightly unsteady buzz (plus air) through three formant band-passes.
template <class Shape>
std::vector<float> render_voice(Rng& rng, double seconds, Shape shape) {
    std::vector<float> out(seconds_to_frames(seconds));
    Oscillator buzz;
    // A random starting phase keeps voices that are mixed together from lining up their peaks.
    buzz.phase = rng.uniform();
    OnePole tilt;
    OnePole air_cut;
    Svf f1, f2, f3;
    double jitter = 0.0;
    double previous_level = 0.0;
    for (size_t block = 0; block < out.size(); block += kControlBlock) {
        double t = static_cast<double>(block) / kSampleRate;
        // The shape is called once per block with rising times. The babble and chant shapes keep a
        // cursor that only moves forward and depend on this order.
        VoiceFrame frame = shape(t);
        // A random walk of the pitch keeps each voice human and unlike its neighbours.
        jitter = 0.97 * jitter + 0.03 * rng.gauss();
        // Most of the offset carries over from block to block, so the pitch drifts rather than
        // jumps. An offset of 0.5 raises it by one percent.
        double hz = frame.pitch_hz * (1.0 + 0.02 * jitter);
        // The second argument grows with the centre frequency: the first formant of A gives 760 /
        // 110, about 6.9, and that of I 340 / 110, about 3.1.
        SvfCoeffs c1 = SvfCoeffs::make(frame.formants.f1, frame.formants.f1 / 110.0);
        SvfCoeffs c2 = SvfCoeffs::make(frame.formants.f2, frame.formants.f2 / 130.0);
        SvfCoeffs c3 = SvfCoeffs::make(frame.formants.f3, frame.formants.f3 / 170.0);
        size_t end = std::min(out.size(), block + kControlBlock);
        for (size_t i = block; i < end; ++i) {
            double ramp = static_cast<double>(i - block) / kControlBlock;
            // Runs from the previous block's level towards the new one, so the loudness has no
            // steps and each voice starts from silence. The price is a lag of one block.
            float level = static_cast<float>(previous_level + (frame.level - previous_level) * ramp);
            float voiced = tilt.low(buzz.saw(hz), hz * 2.5 + 300.0);
            float air = air_cut.high(rng.noise(), 400.0);
            float source = static_cast<float>((1.0 - frame.breath) * voiced + frame.breath * 0.9 * air);
            float shaped =
                static_cast<float>(c1.k * f1.process(source, c1).band + 0.7 * c2.k * f2.process(source, c2).band +
                                   0.32 * c3.k * f3.process(source, c3).band);
            out[i] = level * shaped;
        }
        previous_level = frame.level;
    }
    return out;
}

}  // namespace

std::vector<float> render_cheer(Rng& rng, double seconds, double pitch_hz, double lift) {
    // These traits are drawn once and copied into the shape below, so they stay fixed for the
    // whole cheer.
    const double attack = rng.range(0.12, 0.4);
    const double open_time = rng.range(0.2, 0.45);
    const Vowel start_vowel = rng.chance(0.5) ? Vowel::E : Vowel::A;
    const Vowel end_vowel = rng.chance(0.6) ? Vowel::O : Vowel::A;
    const double wobble_rate = rng.range(3.0, 6.0);
    return render_voice(rng, seconds, [=](double t) {
        // The pitch climbs by the full lift within 1.1 s and sags by 1.5 semitones over the last
        // 0.7 s. In a short cheer the two overlap and simply add.
        double rise = lift * smoothstep(t / 1.1) - 1.5 * smoothstep((t - (seconds - 0.7)) / 0.7);
        Formants shape = blend(formants_of(start_vowel), formants_of(Vowel::A), smoothstep(t / open_time));
        // The mouth first opens to A, then from 1 s to 2.5 s moves 60 percent of the way to the
        // end vowel.
        shape = blend(shape, formants_of(end_vowel), 0.6 * smoothstep((t - 1.0) / 1.5));
        // Multiplying attack and fade keeps the level at zero at both ends, even if the two
        // overlap.
        double level = smoothstep(t / attack) * (1.0 - smoothstep((t - (seconds - 0.55)) / 0.55));
        level *= 1.0 + 0.12 * std::sin(kTwoPi * wobble_rate * t);
        return VoiceFrame{pitch_hz * std::pow(2.0, rise / 12.0), shape, level, 0.38};
    });
}

std::vector<float> render_babble(Rng& rng, double seconds, double pitch_hz) {
    struct Spoken {
        double start, length, pitch;
        Vowel vowel;
    };
    std::vector<Spoken> syllables;
    for (double t = rng.range(0.0, 0.8); t < seconds;) {
        double length = rng.range(0.09, 0.26);
        syllables.push_back({t, length, pitch_hz * rng.range(0.9, 1.15), static_cast<Vowel>(rng.below(5))});
        // The next start lies beyond the end of this syllable, so the list is in time order
        // without overlaps, which the cursor below needs.
        t += length + rng.range(0.02, 0.1);
        if (rng.chance(0.12)) t += rng.range(0.3, 1.4);  // a breath, or a listener
    }
    size_t cursor = 0;
    return render_voice(rng, seconds, [syllables, cursor](double t) mutable {
        while (cursor + 1 < syllables.size() && t >= syllables[cursor + 1].start) ++cursor;
        const Spoken& s = syllables[cursor];
        double x = (t - s.start) / s.length;
        // Half a sine arch makes each syllable start and end at zero. Times before the first
        // syllable or in a gap fall outside 0 to 1 and stay silent.
        double level = (x >= 0.0 && x <= 1.0) ? std::sin(kPi * x) : 0.0;
        Formants shape = formants_of(s.vowel);
        if (cursor + 1 < syllables.size())
            shape = blend(shape, formants_of(syllables[cursor + 1].vowel), smoothstep((x - 0.6) / 0.4));
        return VoiceFrame{s.pitch * (1.0 - 0.05 * x), shape, level, 0.18};
    });
}

std::vector<float> render_chant(Rng& rng, const std::vector<Syllable>& syllables, double pitch_hz) {
    // Each singer is a little early or late and a little sharp or flat, all the way through.
    const double lag = rng.range(-0.03, 0.05);
    const double tuning = rng.range(-0.25, 0.25);
    double seconds = 0.0;
    // Takes the latest end rather than the last entry, plus 0.3 s for the voice to die away. The
    // list must hold at least one syllable and be ordered by start.
    for (const Syllable& s : syllables) seconds = std::max(seconds, s.start + s.length + 0.3);
    size_t cursor = 0;
    return render_voice(rng, seconds + lag + 0.1, [=](double t) mutable {
        // Shifting the clock moves the whole chant: a lag of 0.05 makes this singer 50 ms late,
        // and a negative lag cuts slightly into a syllable that starts at 0.
        t -= lag;
        while (cursor + 1 < syllables.size() && t >= syllables[cursor + 1].start) ++cursor;
        const Syllable& s = syllables[cursor];
        double x = t - s.start;
        // The note opens over 50 ms and closes from 40 ms before its nominal end to 50 ms after
        // it, so adjoining syllables stay distinct.
        double level = smoothstep(x / 0.05) * (1.0 - smoothstep((x - s.length + 0.04) / 0.09));
        if (t < syllables.front().start) level = 0.0;
        double semitones = s.semitones + tuning;
        if (cursor > 0 && x < 0.06) {  // singers slide between notes rather than jump
            double from = syllables[cursor - 1].semitones + tuning;
            // Halfway through the 60 ms slide, a step from 0 to 4 semitones stands at 2.
            semitones = from + (semitones - from) * smoothstep(x / 0.06);
        }
        return VoiceFrame{pitch_hz * std::pow(2.0, semitones / 12.0), formants_of(s.vowel), level, 0.25};
    });
}

std::vector<float> render_crowd_clap(Rng& rng, int hands, double spread_seconds) {
    std::vector<float> out(seconds_to_frames(0.09 + 4.0 * spread_seconds));
    // Leaves two spreads of room before the centre. A spread of 0.02 s puts the centre at 0.052 s
    // in a buffer of 0.17 s.
    const double centre = 0.012 + 2.0 * spread_seconds;
    for (int h = 0; h < hands; ++h) {
        // Hands that would clap before the buffer begins are moved to its start; one that lands
        // past the end adds nothing, since the loop below does not run.
        double start = std::max(0.0, centre + rng.gauss() * spread_seconds);
        double tone = rng.range(900.0, 2600.0);
        double tau = rng.range(0.003, 0.007);
        Svf body;
        size_t first = seconds_to_frames(start);
        for (size_t i = first; i < out.size() && i < first + seconds_to_frames(0.04); ++i) {
            double t = static_cast<double>(i - first) / kSampleRate;
            out[i] += body.band(rng.noise(), tone, 1.1) * decay_env(t, tau);
        }
    }
    // Independent noises add up with the square root of their number, so 100 hands are scaled by
    // 0.1 and a big crowd is not much louder than a small one. The max avoids dividing by zero
    // when there are no hands.
    float norm = 1.0f / std::sqrt(static_cast<float>(std::max(1, hands)));
    for (float& x : out) x *= 2.5f * norm;
    size_t fade = std::min(out.size(), seconds_to_frames(0.004));
    // The very last sample is multiplied by zero, so the clap cannot end on a step.
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    return out;
}

}  // namespace zf
