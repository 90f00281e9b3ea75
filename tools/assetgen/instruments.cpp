/*
 * Renders single drum hits, effects and notes, one float buffer per call. Each renderer fixes its
 * length first, then runs sample by sample from oscillators or noise through filters and an
 * envelope, in some cases with saturation, and finally fades the tail with seal_end. Oscillators
 * and filters carry state from one sample to the next, so they are created outside the sample loop
 * and each serves a single signal. Where a velocity is given it scales the output, and in the
 * bass, pluck and brass it opens the filter as well.
 */
#include "tools/assetgen/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/synth.h"

namespace zf {

namespace {

double time_of(size_t i) { return static_cast<double>(i) / kSampleRate; }

// Gentle saturation that keeps small signals linear and rounds off peaks.
float warm(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }

// Lets the last few milliseconds fall to exactly zero, so no hit ever ends on a step.
void seal_end(std::vector<float>& samples, double seconds = 0.004) {
    // A buffer shorter than the fade is faded over its whole length.
    size_t fade = std::min(samples.size(), seconds_to_frames(seconds));
    // Counts back from the end: a fade of 4 samples multiplies the last four by 0.75, 0.5, 0.25
    // and 0.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// Metallic tone: square partials at unrelated frequencies, the classic body of cymbals.
float metal(std::array<Oscillator, 6>& partials, const std::array<double, 6>& hz) {
    float sum = 0.0f;
    for (size_t k = 0; k < partials.size(); ++k) sum += partials[k].square(hz[k]);
    return sum / 6.0f;
}

// The frequencies are not whole multiples of one another, so the ear hears metal rather than a
// single pitch.
constexpr std::array<double, 6> kHatPartials = {317.0, 447.0, 523.0, 612.0, 781.0, 913.0};
constexpr std::array<double, 6> kCrashPartials = {413.0, 561.0, 707.0, 854.0, 1117.0, 1381.0};

}  // namespace

// ---------------------------------------------------------------------------------------
// Drums

std::vector<float> render_kick(Rng& rng, double velocity) {
    std::vector<float> out(seconds_to_frames(0.45));
    Oscillator body;
    Svf click_filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        // The pitch drop gives the thud: it starts at 197 Hz, is near 102 Hz after 32 ms and
        // settles at 47 Hz.
        double hz = 47.0 + 150.0 * std::exp(-t / 0.032);
        // A ramp of under a millisecond takes the hard edge off the start; the deliberate click
        // comes from the noise below.
        float attack = static_cast<float>(std::min(1.0, t / 0.0008));
        float tone = body.sine(hz) * attack * decay_env(t, 0.2);
        float click = click_filter.band(rng.noise(), 3800.0, 0.9) * decay_env(t, 0.0025);
        // warm() maps an input of 1 to 1 whatever the drive. Velocity is applied outside it, so a
        // softer hit is quieter but has the same tone.
        out[i] = static_cast<float>(velocity) * warm(tone + 0.5f * click, 1.6f);
    }
    seal_end(out, 0.02);
    return out;
}

std::vector<float> render_snare(Rng& rng, double velocity) {
    std::vector<float> out(seconds_to_frames(0.32));
    Oscillator shell_low, shell_high;
    Svf wires_high, wires_low;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        // The lower shell tone starts at 176 Hz and rises to 188 Hz within a few hundredths of a
        // second.
        float shell = (0.7f * shell_low.sine(188.0 - 12.0 * std::exp(-t / 0.02)) + 0.35f * shell_high.sine(331.0)) *
                      decay_env(t, 0.055);
        // The high-pass leaves the low end to the shell and the low-pass dulls the hiss. The
        // longer decay lets the wires rattle on after the shell.
        float wires = wires_low.low(wires_high.high(rng.noise(), 1400.0), 9500.0) * decay_env(t, 0.085);
        float attack = static_cast<float>(std::min(1.0, t / 0.0006));
        out[i] = static_cast<float>(velocity) * warm(attack * (shell + 0.85f * wires), 1.4f);
    }
    seal_end(out, 0.02);
    return out;
}

std::vector<float> render_clap(Rng& rng, double velocity) {
    std::vector<float> out(seconds_to_frames(0.36));
    Svf band, rumble_cut;
    // Three quick bursts, as of hands not quite together, followed by a longer tail from 27 ms on.
    const double bursts[] = {0.0, 0.0095, 0.0185};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        float env = 0.0f;
        // Taking the maximum instead of the sum keeps overlapping bursts from piling up. Until a
        // burst starts its time is negative, and the clap depends on decay_env being silent there.
        for (double start : bursts) env = std::max(env, decay_env(t - start, 0.0032));
        env = std::max(env, 0.8f * decay_env(t - 0.027, 0.11));
        float x = rumble_cut.high(band.band(rng.noise(), 1250.0, 1.3), 700.0);
        out[i] = static_cast<float>(velocity) * 2.2f * env * x;
    }
    seal_end(out, 0.02);
    return out;
}

std::vector<float> render_hat(Rng& rng, double velocity, bool open) {
    // Open and closed hats share the same sound source and differ only in decay and length.
    const double tau = open ? 0.16 : 0.022;
    std::vector<float> out(seconds_to_frames(open ? 0.55 : 0.12));
    std::array<Oscillator, 6> partials;
    // Random phases make repeated hits differ slightly, so a fast pattern sounds less mechanical.
    for (auto& p : partials) p.phase = rng.uniform();
    Svf tone_band, tone_high, air;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        // All the partials lie below 1 kHz, so the band-pass at 9 kHz picks out their dense upper
        // harmonics and the high-pass removes what is left of the tones themselves.
        float ring = tone_high.high(tone_band.band(metal(partials, kHatPartials), 9000.0, 0.8), 6500.0);
        float sizzle = air.high(rng.noise(), 8200.0);
        float attack = static_cast<float>(std::min(1.0, t / 0.0005));
        out[i] = static_cast<float>(velocity) * attack * decay_env(t, tau) * (0.9f * ring + 0.45f * sizzle);
    }
    seal_end(out);
    return out;
}

std::vector<float> render_crash(Rng& rng, double velocity) {
    std::vector<float> out(seconds_to_frames(3.0));
    std::array<Oscillator, 6> partials;
    for (auto& p : partials) p.phase = rng.uniform();
    Svf wash_high, wash_low, ring_high;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        float ring = ring_high.high(metal(partials, kCrashPartials), 4200.0);
        // The wash darkens as it decays, like a real cymbal losing its top first.
        double tone = 6000.0 + 12000.0 * std::exp(-t / 0.5);
        // The low-pass starts at 18000 Hz, is near 10400 Hz after half a second and approaches
        // 6000 Hz.
        float wash = wash_low.low(wash_high.high(rng.noise(), 3500.0), tone);
        float attack = static_cast<float>(std::min(1.0, t / 0.002));
        // Two decays in one: a short one for the strike and a long one for the ring. Their weights
        // add up to 1, so the balance can shift without changing the peak.
        float env = attack * (0.65f * decay_env(t, 1.1f) + 0.35f * decay_env(t, 0.12));
        out[i] = static_cast<float>(velocity) * env * (0.55f * ring + 0.8f * wash);
    }
    seal_end(out, 0.05);
    return out;
}

std::vector<float> render_timpani(Rng& rng, double pitch, double velocity) {
    struct Mode {
        double ratio, level, tau;
    };
    // Each mode is a multiple of the base pitch: at 100 Hz they sound at 100, 150.4, 198.7 and 244
    // Hz. Higher modes are weaker and die sooner, so the tone turns purer as it rings. The
    // oscillator array must have as many entries as this table.
    const Mode modes[] = {{1.0, 1.0, 0.85}, {1.504, 0.45, 0.55}, {1.987, 0.3, 0.45}, {2.44, 0.16, 0.3}};
    const double base = midi_to_hz(pitch);
    std::vector<float> out(seconds_to_frames(2.2));
    std::array<Oscillator, 4> oscillators;
    Svf thump_filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        double bend = 1.0 + 0.018 * std::exp(-t / 0.07);  // the head settles after the stroke
        float sum = 0.0f;
        for (size_t m = 0; m < oscillators.size(); ++m)
            sum += static_cast<float>(modes[m].level) * oscillators[m].sine(base * modes[m].ratio * bend) *
                   decay_env(t, modes[m].tau);
        // Low-passed noise lasting a few hundredths of a second adds the blow of the mallet to the
        // tuned modes.
        float thump = thump_filter.low(rng.noise(), 320.0) * decay_env(t, 0.028);
        float attack = static_cast<float>(std::min(1.0, t / 0.0015));
        out[i] = static_cast<float>(velocity) * attack * warm(0.6f * sum + 1.6f * thump, 1.3f);
    }
    seal_end(out, 0.05);
    return out;
}

std::vector<float> render_riser(Rng& rng, double seconds) {
    std::vector<float> out(seconds_to_frames(seconds));
    Svf sweep;
    for (size_t i = 0; i < out.size(); ++i) {
        double x = static_cast<double>(i) / out.size();
        // The sweep covers equal musical intervals in equal times: from 350 Hz to 9000 Hz it
        // passes about 1775 Hz halfway, not the arithmetic middle.
        double cutoff = 350.0 * std::pow(9000.0 / 350.0, x);
        // Squaring keeps the riser quiet for long: halfway through it has a quarter of its final
        // level.
        out[i] = static_cast<float>(x * x) * sweep.band(rng.noise(), cutoff, 1.6);
    }
    // The loudest point is the end of the buffer, so this fade is kept to 10 ms in order not to
    // blunt the climax.
    seal_end(out, 0.01);
    return out;
}

// ---------------------------------------------------------------------------------------
// Pitched voices

std::vector<float> render_bass(const Note& note) {
    const double release = 0.07;
    const double hz = midi_to_hz(note.pitch);
    // The buffer covers the held part plus the release, so the same release value has to go to
    // adsr or the tail is cut short.
    std::vector<float> out(seconds_to_frames(note.hold + release));
    Oscillator saw, sub;
    Svf filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        // The filter closes after the attack. For a 55 Hz note at velocity 1 it falls from 1950 Hz
        // to 250 Hz, and a softer note starts lower and so sounds duller.
        double cutoff = hz * 2.0 + 140.0 + 1700.0 * note.velocity * std::exp(-t / 0.11);
        // The square runs an octave below the saw and supplies the weight.
        float raw = 0.7f * saw.saw(hz) + 0.55f * sub.square(hz * 0.5);
        float env = adsr(t, note.hold, 0.004, 0.22, 0.72, release);
        out[i] = static_cast<float>(note.velocity) * env * warm(filter.low(raw, cutoff, 1.05), 1.5f);
    }
    seal_end(out);
    return out;
}

std::vector<float> render_pluck(const Note& note, double detune_cents) {
    const double release = 0.14;
    const double hz = midi_to_hz(note.pitch);
    // One saw is tuned up and the other down by this factor: 10 cents gives about 1.0058 and
    // leaves them 20 cents apart, which makes them beat.
    const double spread = std::pow(2.0, detune_cents / 1200.0);
    std::vector<float> out(seconds_to_frames(note.hold + release));
    Oscillator a, b, c;
    // The oscillators start apart so their edges do not coincide. The offsets are fixed, as this
    // voice takes no random generator and the same note renders the same each time.
    b.phase = 0.37;
    c.phase = 0.71;
    Svf filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        double cutoff = 380.0 + hz * 1.5 + 5200.0 * note.velocity * std::exp(-t / 0.085);
        float raw = 0.5f * a.saw(hz * spread) + 0.5f * b.saw(hz / spread) + 0.3f * c.square(hz, 0.42);
        float env = adsr(t, note.hold, 0.002, 0.16, 0.28, release);
        out[i] = static_cast<float>(note.velocity) * env * filter.low(raw, cutoff, 0.9);
    }
    seal_end(out);
    return out;
}

std::vector<float> render_pad(const Note& note, Rng& rng) {
    const double release = 0.6;
    const double hz = midi_to_hz(note.pitch);
    std::array<Oscillator, 5> voices;
    std::array<double, 5> detune{};
    for (size_t k = 0; k < voices.size(); ++k) {
        voices[k].phase = rng.uniform();
        // Each voice is up to 13 cents off for the whole note; the slow beating between the five
        // gives the pad its width.
        detune[k] = std::pow(2.0, rng.range(-13.0, 13.0) / 1200.0);
    }
    std::vector<float> out(seconds_to_frames(note.hold + release));
    Svf filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        float raw = 0.0f;
        for (size_t k = 0; k < voices.size(); ++k) raw += voices[k].saw(hz * detune[k]);
        float env = adsr(t, note.hold, 0.22, 0.8, 0.85, release);
        // Dividing by five keeps the sum within the range of one saw. The cutoff follows the pitch
        // but does not move during the note, unlike in the plucked and bass voices.
        out[i] = static_cast<float>(note.velocity) * env * filter.low(raw / 5.0f, 1500.0 + hz, 0.6);
    }
    seal_end(out);
    return out;
}

std::vector<float> render_lead(const Note& note, double from_pitch) {
    const double release = 0.09;
    std::vector<float> out(seconds_to_frames(note.hold + release));
    Oscillator a, b, c;
    b.phase = 0.5;
    Svf filter;
    const double cents = std::pow(2.0, 5.0 / 1200.0);
    double vibrato_phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        double pitch = note.pitch;
        // A from_pitch of zero or less means no glide. Otherwise the note starts at that pitch and
        // closes in quickly: from 60 to 64 it has reached about 62.5 after 12 ms.
        if (from_pitch > 0.0) pitch += (from_pitch - note.pitch) * std::exp(-t / 0.012);
        // Vibrato only on held notes: it fades in after the attack has spoken.
        double depth = 0.16 * std::clamp((t - 0.16) / 0.18, 0.0, 1.0);
        // The phase counts cycles, 5.6 a second, and advances even while the depth is zero.
        vibrato_phase += 5.6 / kSampleRate;
        pitch += depth * std::sin(kTwoPi * vibrato_phase);
        // Glide and vibrato are added in semitones before the conversion to hertz, so they sound
        // equally wide on low and high notes.
        double hz = midi_to_hz(pitch);
        float raw = 0.45f * a.saw(hz * cents) + 0.45f * b.saw(hz / cents) + 0.35f * c.square(hz, 0.3);
        // The cap keeps the highest notes from becoming shrill.
        double cutoff = std::min(9500.0, hz * 5.0 + 2600.0 * std::exp(-t / 0.22));
        float env = adsr(t, note.hold, 0.006, 0.3, 0.78, release);
        out[i] = static_cast<float>(note.velocity) * env * filter.low(raw, cutoff, 0.85);
    }
    seal_end(out);
    return out;
}

std::vector<float> render_brass(const Note& note, Rng& rng, double brightness) {
    const double release = 0.2;
    std::vector<float> out(seconds_to_frames(note.hold + release));
    std::array<Oscillator, 4> oscillators;
    for (auto& o : oscillators) o.phase = rng.uniform();
    // The three saws are tuned 7 cents flat, true and 6 cents sharp. They take the first three
    // oscillators, and the fourth is left for the square below.
    const std::array<double, 3> detune = {std::pow(2.0, -7.0 / 1200.0), 1.0, std::pow(2.0, 6.0 / 1200.0)};
    Svf tone, breath_filter;
    // Phase and rate are drawn for each note, so players in a chord do not waver in step.
    double vibrato_phase = rng.uniform();
    const double vibrato_rate = rng.range(5.0, 5.8);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = time_of(i);
        double pitch = note.pitch - 0.4 * std::exp(-t / 0.035);  // players lip up into the note
        vibrato_phase += vibrato_rate / kSampleRate;
        // The vibrato fades in between 0.28 s and 0.58 s, so short notes stay straight.
        pitch += 0.11 * std::clamp((t - 0.28) / 0.3, 0.0, 1.0) * std::sin(kTwoPi * vibrato_phase);
        double hz = midi_to_hz(pitch);
        float raw = 0.0f;
        for (size_t k = 0; k < detune.size(); ++k) raw += oscillators[k].saw(hz * detune[k]);
        raw = raw / 3.0f + 0.28f * oscillators[3].square(hz, 0.42);
        float env = adsr(t, note.hold, 0.028, 0.3, 0.78, release);
        // The bell brightens with the breath: the filter follows the loudness, with a
        // bright "blat" right at the attack.
        double blat = std::exp(-std::pow((t - 0.03) / 0.05, 2.0));
        // With brightness and velocity at 1, an envelope of 0.78 gives 1.3 + 5.07 = 6.37 times the
        // pitch once the attack has passed, about 1400 Hz for a 220 Hz note. The attack term peaks
        // 30 ms in.
        double cutoff = hz * (1.3 + brightness * note.velocity * (6.5 * env + 5.0 * blat));
        float breath = breath_filter.band(rng.noise(), hz * 3.0, 0.7) * static_cast<float>(blat) * 0.25f;
        // Breath noise joins before the filter so that it takes on the colour of the horn. The
        // cutoff is capped because high notes at full brightness would push it far up.
        float voiced = tone.low(raw + breath, std::min(cutoff, 14000.0), 0.9);
        out[i] = static_cast<float>(note.velocity) * env * warm(voiced, 1.8f);
    }
    seal_end(out, 0.01);
    return out;
}

}  // namespace zf
