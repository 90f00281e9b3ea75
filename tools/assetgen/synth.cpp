/*
 * Supplies the per-sample signal maths and the whole-buffer mixing steps that a sound is built
 * from. Oscillators, filters and reverb lines keep their state between calls, so samples must be
 * fed in time order. Voices are added to a Bus, which writes a panned dry copy and a mono send;
 * the delay and reverb read a send and add their output to dry channels. For a loop, these effects
 * must run before fold_tail cuts the overhang, and the circular forms of remove_dc and limit
 * belong after the cut, because they treat the buffer's last frame as the neighbour of its first.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>

namespace zf {

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880 Hz. Fractional notes work
// too.
double midi_to_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Negative times become frame 0, so a voice nudged slightly before the start still lands inside
// the buffer.
size_t seconds_to_frames(double seconds) {
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

// ---------------------------------------------------------------------------------------
// Oscillators

namespace {

// Correction that rounds off a unit jump at phase 0 over one sample on each side.
double blep_correction(double t, double dt) {
    // Just after the jump the result climbs from -1 at t = 0 to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the jump the result climbs from 0 to nearly 1. For the saw, both sides then meet
    // at 0: 1 - 1 before the wrap and -1 + 1 after it.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Using floor also brings negative phases into range: -0.25 becomes 0.75.
double wrap_phase(double phase) { return phase - std::floor(phase); }

}  // namespace

float saw_blep(double phase, double step) {
    return static_cast<float>(2.0 * phase - 1.0 - blep_correction(phase, step));
}

// With duty 0.25 the two levels are 1.5 and -0.5, which average to zero over a cycle.
float square_blep(double phase, double step, double duty) {
    // Centred on zero: a pulse narrower than half a cycle would otherwise carry DC.
    double value = (phase < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
    // The rising edge sits at phase 0 and the falling edge at `duty`. The second correction has
    // the opposite sign and a phase shifted so that the falling edge lands on 0.
    value += blep_correction(phase, step);
    value -= blep_correction(wrap_phase(phase + 1.0 - duty), step);
    return static_cast<float>(value);
}

// The sample is taken before the phase advances. Because phase accumulates, hz may change on each
// call without a jump in the wave.
float Oscillator::saw(double hz) {
    double step = hz / kSampleRate;
    float out = saw_blep(phase, step);
    phase = wrap_phase(phase + step);
    return out;
}

float Oscillator::square(double hz, double duty) {
    double step = hz / kSampleRate;
    float out = square_blep(phase, step, duty);
    phase = wrap_phase(phase + step);
    return out;
}

float Oscillator::sine(double hz) {
    float out = static_cast<float>(std::sin(kTwoPi * phase));
    phase = wrap_phase(phase + hz / kSampleRate);
    return out;
}

// Rises from -1 at phase 0 to 1 at 0.5 and falls back. The value itself never jumps, so no step
// correction is applied.
float Oscillator::triangle(double hz) {
    float out = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    phase = wrap_phase(phase + hz / kSampleRate);
    return out;
}

// ---------------------------------------------------------------------------------------
// Envelopes

float adsr(double t, double hold, double attack, double decay, double sustain, double release) {
    if (t < 0.0) return 0.0f;
    auto held_level = [&](double time) {
        if (time < attack) return time / attack;
        return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
    };
    if (t < hold) return static_cast<float>(held_level(t));
    // Release starts from the level reached at `hold`, even in mid-attack: with attack 0.1 and
    // hold 0.05 it falls from 0.5, not from full level.
    double x = (t - hold) / release;
    if (x >= 1.0) return 0.0f;
    // Exponential fall with a linear factor so the level lands exactly on zero.
    return static_cast<float>(held_level(hold) * std::exp(-4.0 * x) * (1.0 - x));
}

// ---------------------------------------------------------------------------------------
// Filters

SvfCoeffs SvfCoeffs::make(double cutoff_hz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff is held just
    // below it.
    double fc = std::clamp(cutoff_hz, 10.0, 0.49 * kSampleRate);
    double g = std::tan(kPi * fc / kSampleRate);
    SvfCoeffs c;
    c.k = 1.0 / std::max(q, 0.05);
    c.a1 = 1.0 / (1.0 + g * (g + c.k));
    c.a2 = g * c.a1;
    c.a3 = g * c.a2;
    return c;
}

Svf::Out Svf::process(float x, const SvfCoeffs& c) {
    // Both outputs must be computed from the old ic1 and ic2 before either is updated; the new
    // states are then 2 * output - old state.
    double v3 = x - ic2;
    double v1 = c.a1 * ic1 + c.a2 * v3;
    double v2 = ic2 + c.a2 * ic1 + c.a3 * v3;
    ic1 = static_cast<float>(2.0 * v1 - ic1);
    ic2 = static_cast<float>(2.0 * v2 - ic2);
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - c.k * v1 - v2)};
}

float OnePole::low(float x, double cutoff_hz) {
    // For a non-negative cutoff this factor stays between 0 and 1, so z moves towards x without
    // overshooting. high() advances the same z through low().
    float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff_hz / kSampleRate));
    z += a * (x - z);
    return z;
}

void remove_dc(std::vector<float>& samples, bool circular) {
    OnePole tracker;
    // For a loop, a first lap settles the filter on the end of the sound.
    if (circular)
        for (float x : samples) tracker.high(x, 10.0);
    for (float& x : samples) x = tracker.high(x, 10.0);
}

// ---------------------------------------------------------------------------------------
// Reverb

namespace {

// Comb and all-pass lengths in samples; mutually prime-ish so their echoes never line up.
constexpr int kCombLengths[] = {1103, 1171, 1259, 1327, 1409, 1487, 1543, 1613};
constexpr int kAllpassLengths[] = {547, 433, 349, 227};
// The right side's lines are this many samples longer, so one mono input echoes differently on
// each side.
constexpr int kStereoSpread = 29;

}  // namespace

Reverb::Reverb(double room_size, double damping, uint64_t seed)
    : feedback_(static_cast<float>(0.70 + 0.28 * std::clamp(room_size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 0.95))) {
    // The clamped feedback lies between 0.70 and 0.98; staying under 1 is what lets the combs die
    // away. A room size of 0.55 gives 0.854.
    Rng rng(seed);
    for (int length : kCombLengths) {
        int jitter = rng.below(7);
        combs_l_.push_back({std::vector<float>(length + jitter, 0.0f)});
        combs_r_.push_back({std::vector<float>(length + jitter + kStereoSpread, 0.0f)});
    }
    for (int length : kAllpassLengths) {
        allpass_l_.push_back({std::vector<float>(length, 0.0f)});
        allpass_r_.push_back({std::vector<float>(length + kStereoSpread, 0.0f)});
    }
}

float Reverb::run_side(std::vector<Line>& combs, std::vector<Line>& allpasses, float x) {
    float sum = 0.0f;
    for (Line& comb : combs) {
        // The slot is read before it is overwritten, so the buffer length is exactly the delay.
        // The low-pass sits inside the feedback path, so each trip round the comb loses more
        // treble.
        float delayed = comb.buffer[comb.pos];
        comb.filter_state = delayed * (1.0f - damping_) + comb.filter_state * damping_;
        comb.buffer[comb.pos] = x + comb.filter_state * feedback_;
        comb.pos = (comb.pos + 1) % comb.buffer.size();
        sum += delayed;
    }
    for (Line& allpass : allpasses) {
        float delayed = allpass.buffer[allpass.pos];
        float out = delayed - sum;
        allpass.buffer[allpass.pos] = sum + delayed * 0.5f;
        allpass.pos = (allpass.pos + 1) % allpass.buffer.size();
        sum = out;
    }
    return sum;
}

void Reverb::process(const std::vector<float>& input, std::vector<float>& left, std::vector<float>& right, float wet) {
    // The combs sum to a large gain; scale the send so `wet` reads like a mix level.
    const float send = 0.02f;
    // The tail rings only while there are input frames, so the send needs silent frames at its end
    // to hold it. The lines are not cleared between calls.
    size_t frames = std::min({input.size(), left.size(), right.size()});
    for (size_t i = 0; i < frames; ++i) {
        float x = input[i] * send;
        left[i] += wet * run_side(combs_l_, allpass_l_, x);
        right[i] += wet * run_side(combs_r_, allpass_r_, x);
    }
}

// A click comes out left after one delay, right after two, then left after three scaled by
// `feedback`. With feedback 0.38 and wet 0.5 the taps are 0.5, 0.5, 0.19, 0.19 before filtering.
void ping_pong_delay(const std::vector<float>& input, std::vector<float>& left, std::vector<float>& right,
                     double delay_seconds, float feedback, float wet, double tone_hz) {
    // At least one frame, because the position wraps modulo this length.
    size_t length = std::max<size_t>(1, seconds_to_frames(delay_seconds));
    std::vector<float> line_l(length, 0.0f), line_r(length, 0.0f);
    OnePole tone_l, tone_r;
    size_t frames = std::min({input.size(), left.size(), right.size()});
    for (size_t i = 0, pos = 0; i < frames; ++i, pos = (pos + 1) % length) {
        float out_l = line_l[pos];
        float out_r = line_r[pos];
        // The dry input enters on the left; each side feeds the other, so echoes alternate.
        line_l[pos] = input[i] + tone_r.low(out_r, tone_hz) * feedback;
        line_r[pos] = tone_l.low(out_l, tone_hz);
        left[i] += wet * out_l;
        right[i] += wet * out_r;
    }
}

// ---------------------------------------------------------------------------------------
// Mixing helpers

PanGains pan_gains(double pan) {
    // Maps -1..1 onto a quarter circle, so the squared gains sum to 1; the centre gives about
    // 0.707 on each side.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void mix_into(Sound& out, const std::vector<float>& source, long offset, float gain, double pan, bool wrap) {
    long frames = static_cast<long>(out.frames());
    if (frames == 0) return;
    PanGains gains = pan_gains(pan);
    bool stereo = out.channels.size() >= 2;
    for (size_t i = 0; i < source.size(); ++i) {
        long at = offset + static_cast<long>(i);
        if (wrap) {
            at %= frames;
            // In C++ the remainder keeps the sign: offset -5 in 100 frames stays -5 and needs this
            // to become 95.
            if (at < 0) at += frames;
        } else if (at < 0 || at >= frames) {
            continue;
        }
        float x = source[i] * gain;
        if (stereo) {
            out.channels[0][at] += x * gains.left;
            out.channels[1][at] += x * gains.right;
        } else {
            out.channels[0][at] += x;
        }
    }
}

void Bus::add(const std::vector<float>& voice, double seconds, float gain, double pan, float send_level) {
    // Frames past the end are dropped rather than wrapped, so the bus must be long enough to hold
    // the tails. The send follows `gain` but not `pan`.
    long offset = static_cast<long>(seconds_to_frames(seconds));
    mix_into(dry, voice, offset, gain, pan, false);
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t at = static_cast<size_t>(offset) + i;
        if (at >= send.size()) break;
        send[at] += voice[i] * gain * send_level;
    }
}

// Reads only the send, so echoes already added to the dry mix get no reverb.
void Bus::apply_reverb(Reverb& reverb, float wet) { reverb.process(send, dry.channels[0], dry.channels[1], wet); }

void Bus::mix_to(Sound& out, float gain) const {
    for (size_t c = 0; c < out.channels.size() && c < dry.channels.size(); ++c) {
        size_t frames = std::min(out.channels[c].size(), dry.channels[c].size());
        for (size_t i = 0; i < frames; ++i) out.channels[c][i] += gain * dry.channels[c][i];
    }
}

// loop_frames must not be zero. An overhang longer than the loop wraps repeatedly: with a loop of
// 100, frame 230 is added to frame 30. A channel shorter than the loop is padded with silence.
void fold_tail(Sound& sound, size_t loop_frames) {
    for (auto& channel : sound.channels) {
        for (size_t i = loop_frames; i < channel.size(); ++i) channel[i % loop_frames] += channel[i];
        channel.resize(loop_frames);
    }
}

void crossfade_loop(Sound& sound, size_t loop_frames) {
    for (auto& channel : sound.channels) {
        // The overhang sets the fade length, up to one whole loop.
        size_t fade = channel.size() > loop_frames ? channel.size() - loop_frames : 0;
        fade = std::min(fade, loop_frames);
        for (size_t i = 0; i < fade; ++i) {
            // The start begins almost entirely as the overhang, which continues directly from the
            // loop's last frame, and ends as itself. Four fade frames give g = 0.125, 0.375,
            // 0.625, 0.875.
            double g = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
            float fade_in = static_cast<float>(std::sin(g * kPi / 2.0));
            float fade_out = static_cast<float>(std::cos(g * kPi / 2.0));
            channel[i] = channel[i] * fade_in + channel[loop_frames + i] * fade_out;
        }
        channel.resize(loop_frames);
    }
}

void limit(Sound& sound, float ceiling, double release_seconds, bool circular) {
    const size_t frames = sound.frames();
    if (frames == 0) return;
    const size_t look = std::min<size_t>(frames, seconds_to_frames(0.0025));
    auto index = [&](size_t i) { return circular ? i % frames : std::min(i, frames - 1); };

    std::vector<float> wanted(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i) {
        float peak = 0.0f;
        // The loudest channel sets one gain for all of them, which keeps the stereo balance. A
        // peak of 1.7 under a ceiling of 0.85 wants 0.5.
        for (const auto& channel : sound.channels) peak = std::max(peak, std::fabs(channel[i]));
        if (peak > ceiling) wanted[i] = ceiling / peak;
    }
    // Each gain looks ahead over the window, so the gain is already down when a peak arrives.
    std::vector<float> ahead(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i) {
        float g = 1.0f;
        for (size_t k = 0; k <= look; ++k) {
            if (!circular && i + k >= frames) break;
            g = std::min(g, wanted[index(i + k)]);
        }
        ahead[i] = g;
    }
    // Slow recovery; a circular sound is run twice so the state at the loop point is settled.
    std::vector<float> released(frames, 1.0f);
    const float recover = static_cast<float>(1.0 - std::exp(-1.0 / (release_seconds * kSampleRate)));
    float g = 1.0f;
    for (size_t pass = 0; pass < (circular ? 2u : 1u); ++pass)
        for (size_t i = 0; i < frames; ++i) {
            // Gain drops at once to what is needed but climbs back only by a fraction of the
            // remaining distance per frame.
            g = std::min(ahead[i], g + (1.0f - g) * recover);
            released[i] = g;
        }
    // Averaging over the look-ahead window turns steps into ramps and never exceeds the need:
    // every gain in the window ending at i already covers the peak at i. Before the start of
    // a one-shot sound the first gain stands in; a loop takes the gains from its end.
    std::vector<double> prefix(frames + look + 1, 0.0);
    // Running totals make each window average a single subtraction. Entries are shifted by `look`:
    // with look = 2, frame 5 uses prefix[8] - prefix[5], the gains of frames 3 to 5.
    for (size_t k = 0; k < frames + look; ++k) {
        long j = static_cast<long>(k) - static_cast<long>(look);
        size_t at = j >= 0 ? static_cast<size_t>(j) : (circular ? frames - static_cast<size_t>(-j) % frames : 0);
        prefix[k + 1] = prefix[k] + released[at % frames];
    }
    std::vector<float> smooth(frames, 1.0f);
    for (size_t i = 0; i < frames; ++i)
        smooth[i] = static_cast<float>((prefix[i + look + 1] - prefix[i]) / static_cast<double>(look + 1));
    for (auto& channel : sound.channels)
        for (size_t i = 0; i < frames; ++i) channel[i] *= smooth[i];
}

}  // namespace zf
