// The goal fanfare: a brass pickup, a rising C major arpeggio, the Ab - Bb - C cadence
// of a victory, a held final chord under a timpani roll and a last stab, all over a crowd
// that leaps to its feet. About 4.3 s.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/crowd_voice.h"
#include "tools/assetgen/instruments.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace zf {

namespace {

constexpr double kLength = 4.3;
constexpr double kRenderLength = 4.9;  // room for the reverb, faded out by kLength

// One brass section: its pan, level and tone.
struct Section {
    double pan;
    float gain;
    double brightness;
};
constexpr Section kTrumpets{0.25, 0.30f, 1.0};
constexpr Section kHorns{-0.35, 0.24f, 0.55};
constexpr Section kTrombones{-0.1, 0.27f, 0.7};
constexpr Section kTuba{0.0, 0.32f, 0.45};

// A chord or melody note played by one section: the pitches sound together.
struct Hit {
    double time;
    double hold;
    std::vector<double> pitches;
    double velocity;
};

void play(Bus& bus, Rng& rng, const Section& section, const Hit& hit) {
    for (double pitch : hit.pitches) {
        Note note{pitch, hit.hold, hit.velocity};
        // One draw per statement: the order of draws must not depend on the compiler.
        double late = rng.range(0.0, 0.012);
        double pan = section.pan + rng.range(-0.1, 0.1);
        bus.add(render_brass(note, rng, section.brightness), hit.time + late, section.gain, pan, 0.28f);
    }
}

void write_brass(Bus& bus, Rng& rng) {
    // Pickup: three quick Gs, trumpets over horns an octave down.
    for (double t : {0.0, 0.13, 0.26}) {
        play(bus, rng, kTrumpets, {t, 0.085, {67}, 0.8});
        play(bus, rng, kHorns, {t, 0.085, {55}, 0.7});
    }
    // The rising arpeggio over a held C major.
    play(bus, rng, kTrumpets, {0.40, 0.17, {72}, 0.85});
    play(bus, rng, kTrumpets, {0.60, 0.17, {76}, 0.9});
    play(bus, rng, kTrumpets, {0.80, 0.2, {79}, 0.95});
    play(bus, rng, kHorns, {0.40, 0.58, {60, 64, 67}, 0.8});
    play(bus, rng, kTrombones, {0.40, 0.58, {48, 55}, 0.85});
    // Ab and Bb major: the cadence that every stadium knows means victory.
    play(bus, rng, kTrumpets, {1.05, 0.38, {72, 75, 80}, 0.95});
    play(bus, rng, kHorns, {1.05, 0.38, {63, 68}, 0.85});
    play(bus, rng, kTrombones, {1.05, 0.38, {44, 51}, 0.9});
    play(bus, rng, kTrumpets, {1.50, 0.38, {74, 77, 82}, 1.0});
    play(bus, rng, kHorns, {1.50, 0.38, {65, 70}, 0.9});
    play(bus, rng, kTrombones, {1.50, 0.38, {46, 53}, 0.95});
    // The final chord, held, then struck once more.
    play(bus, rng, kTrumpets, {1.95, 1.38, {76, 79, 84}, 1.0});
    play(bus, rng, kHorns, {1.95, 1.38, {64, 67, 72}, 0.95});
    play(bus, rng, kTrombones, {1.95, 1.38, {48, 55, 60}, 1.0});
    play(bus, rng, kTuba, {1.95, 1.38, {36}, 1.0});
    play(bus, rng, kTrumpets, {3.45, 0.26, {76, 79, 84}, 1.0});
    play(bus, rng, kHorns, {3.45, 0.26, {64, 67, 72}, 1.0});
    play(bus, rng, kTrombones, {3.45, 0.26, {48, 55, 60}, 1.0});
    play(bus, rng, kTuba, {3.45, 0.26, {36}, 1.0});
}

void write_percussion(Bus& bus, Rng& rng) {
    for (double t : {0.0, 0.13, 0.26}) bus.add(render_snare(rng, 0.45), t, 0.5f, 0.15, 0.2f);
    bus.add(render_snare(rng, 0.9), 0.40, 0.55f, 0.15, 0.2f);
    bus.add(render_crash(rng, 0.5), 0.40, 0.3f, 0.35, 0.25f);
    bus.add(render_crash(rng, 1.0), 1.95, 0.32f, -0.3, 0.3f);
    bus.add(render_crash(rng, 0.9), 3.45, 0.32f, 0.3, 0.3f);
    const std::pair<double, double> strokes[] = {{0.40, 48}, {1.05, 44}, {1.50, 46}, {1.95, 48}};
    for (auto [t, pitch] : strokes) bus.add(render_timpani(rng, pitch, 0.9), t, 0.7f, -0.2, 0.25f);
    // A roll that swells into the last stab.
    for (double t = 2.55; t < 3.42; t += 0.048) {
        double swell = (t - 2.55) / 0.87;
        bus.add(render_timpani(rng, 48, 0.2 + 0.55 * swell), t, 0.5f, -0.2, 0.25f);
    }
    bus.add(render_timpani(rng, 36, 1.0), 3.45, 0.8f, -0.1, 0.25f);
    bus.add(render_kick(rng, 1.0), 1.95, 0.55f, 0.0, 0.1f);
    bus.add(render_kick(rng, 1.0), 3.45, 0.6f, 0.0, 0.1f);
}

void write_crowd(Bus& bus, Rng& rng) {
    for (int v = 0; v < 56; ++v) {
        double start = rng.range(0.0, 0.55);
        double seconds = rng.range(3.1, 4.1 - start);
        double pitch = rng.range(140.0, 390.0);
        double lift = rng.range(1.0, 4.5);
        double pan = rng.range(-0.9, 0.9);
        bus.add(render_cheer(rng, seconds, pitch, lift), start, 0.055f, pan, 0.5f);
    }
    // The roar beneath the voices: air that swells as the stands rise, then settles.
    std::vector<float> roar(seconds_to_frames(kLength));
    Svf low_cut, high_cut;
    for (size_t i = 0; i < roar.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double swell = std::min(1.0, t / 1.3) * (1.0 - std::clamp((t - 3.0) / 1.3, 0.0, 1.0));
        roar[i] = static_cast<float>(swell * swell) * high_cut.low(low_cut.high(rng.noise(), 280.0), 2800.0);
    }
    bus.add(roar, 0.0, 0.12f, -0.4, 0.6f);
    bus.add(roar, 0.013, 0.12f, 0.4, 0.6f);  // a few ms apart, so it spreads wide
}

}  // namespace

Sound make_goal_fanfare(uint64_t seed) {
    Rng rng(seed);
    const size_t frames = seconds_to_frames(kRenderLength);
    Bus brass(frames), drums(frames), crowd(frames);
    write_brass(brass, rng);
    write_percussion(drums, rng);
    write_crowd(crowd, rng);
    Reverb hall(0.72, 0.35, seed + 1);
    brass.apply_reverb(hall, 1.0f);
    Reverb hall_drums(0.72, 0.35, seed + 2);
    drums.apply_reverb(hall_drums, 1.0f);
    Reverb stands(0.85, 0.5, seed + 3);
    crowd.apply_reverb(stands, 1.0f);

    Sound sound(2, frames);
    brass.mix_to(sound, 1.0f);
    drums.mix_to(sound, 0.6f);
    crowd.mix_to(sound, 2.4f);
    // Fade the tails so the file ends in silence at kLength.
    const size_t end = seconds_to_frames(kLength);
    const size_t fade = seconds_to_frames(0.45);
    for (auto& channel : sound.channels) {
        remove_dc(channel);
        for (size_t i = end - fade; i < end; ++i)
            channel[i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * (i - (end - fade) + 1) / fade));
        channel.resize(end);
    }
    limit(sound, 0.8f, 0.12, false);
    normalise_peak(sound, kMasterPeakDbfs);
    return sound;
}

}  // namespace zf
