// The UI click: a bright tick on a short woody body, over in about 32 ms.
#include <cmath>

#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace zf {

namespace {

constexpr double kClickSeconds = 0.032;

// Hann-shaped weights over the click; used to take out the DC without touching the ends.
double bell(size_t i, size_t n) { return 0.5 - 0.5 * std::cos(kTwoPi * (static_cast<double>(i) + 0.5) / n); }

}  // namespace

Sound make_click(uint64_t seed) {
    Rng rng(seed);
    Sound sound(1, seconds_to_frames(kClickSeconds));
    std::vector<float>& out = sound.channels[0];
    Oscillator tick, overtone, body;
    Svf snap;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float transient = snap.band(rng.noise(), 5200.0, 1.2) * decay_env(t, 0.0007);
        float bright =
            0.8f * tick.sine(2650.0) * decay_env(t, 0.0028) + 0.3f * overtone.sine(5350.0) * decay_env(t, 0.0014);
        float wood = 0.55f * body.sine(1180.0 - 220.0 * (1.0 - std::exp(-t / 0.004))) * decay_env(t, 0.0065);
        out[i] = 0.9f * transient + bright + wood;
    }
    // A 0.2 ms rise and a raised-cosine fade over the last 40 % end the click in silence.
    const size_t rise = seconds_to_frames(0.0002);
    const size_t fade_start = out.size() * 6 / 10;
    for (size_t i = 0; i < out.size(); ++i) {
        double g = 1.0;
        if (i < rise) g = static_cast<double>(i) / rise;
        if (i >= fade_start)
            g *= 0.5 + 0.5 * std::cos(kPi * static_cast<double>(i - fade_start + 1) / (out.size() - fade_start));
        out[i] *= static_cast<float>(g);
    }
    // No DC: subtract the mean, spread as a bell so the silent ends stay silent.
    double sum = 0.0, weight = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        sum += out[i];
        weight += bell(i, out.size());
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] -= static_cast<float>(sum / weight * bell(i, out.size()));
    normalise_peak(sound, kMasterPeakDbfs);
    return sound;
}

}  // namespace zf
