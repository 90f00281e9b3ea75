// The stadium ambience loop (32 s): the murmur of thousands, a roar that swells and
// settles, an "oooh" and a "yeah" from the stands, a chant with claps on the left, a
// clapping block with its drum on the right. Rendered 3 s long and cross-faded into the
// start, so the loop has no seam anywhere.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/crowd_voice.h"
#include "tools/assetgen/instruments.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace zf {

namespace {

constexpr double kLoop = 32.0;
constexpr double kFade = 3.0;

// Stands far from the microphone lose their top end.
void distance(std::vector<float>& samples, double cutoff_hz) {
    Svf filter;
    const SvfCoeffs coeffs = SvfCoeffs::make(cutoff_hz, 0.6);
    for (float& x : samples) x = filter.process(x, coeffs).low;
}

void write_murmur(Bus& bus, Rng& rng, double seconds) {
    for (int v = 0; v < 90; ++v) {
        double pitch = rng.chance(0.8) ? rng.range(95.0, 170.0) : rng.range(180.0, 280.0);
        std::vector<float> voice = render_babble(rng, seconds, pitch);
        distance(voice, rng.range(2500.0, 5000.0));
        bus.add(voice, 0.0, 0.05f, rng.range(-1.0, 1.0), 0.7f);
    }
}

// The roar: wide band noise, each side its own, with swells whose periods divide the loop.
void write_roar(Bus& bus, Rng& rng, double seconds) {
    const double phases[] = {rng.uniform(), rng.uniform(), rng.uniform()};
    for (int side = 0; side < 2; ++side) {
        std::vector<float> roar(seconds_to_frames(seconds));
        Svf low_cut, high_cut, body;
        for (size_t i = 0; i < roar.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double swell = 0.6 + 0.22 * std::sin(kTwoPi * (t / kLoop + phases[0])) +
                           0.12 * std::sin(kTwoPi * (3.0 * t / kLoop + phases[1])) +
                           0.06 * std::sin(kTwoPi * (7.0 * t / kLoop + phases[2]));
            float x = high_cut.low(low_cut.high(rng.noise(), 220.0), 3400.0);
            x += 0.5f * body.band(x, 650.0, 0.9);  // the open "aah" of a full stand
            roar[i] = static_cast<float>(swell) * x;
        }
        bus.add(roar, 0.0, 0.1f, side == 0 ? -0.8 : 0.8, 0.5f);
    }
}

// A reaction that rises from the stands: `voices` fans on one vowel, starting together.
void write_reaction(Bus& bus, Rng& rng, double at, int voices, double lift, double seconds, float level) {
    for (int v = 0; v < voices; ++v) {
        double start = at + rng.range(0.0, 0.35);
        double length = seconds * rng.range(0.8, 1.1);
        double pitch = rng.range(130.0, 330.0);
        std::vector<float> voice = render_cheer(rng, length, pitch, lift);
        distance(voice, 3500.0);
        bus.add(voice, start, level, rng.range(-0.9, 0.9), 0.8f);
    }
}

// The chant block: a 16-beat call sung by a few dozen fans, three claps after each line.
void write_chant(Bus& bus, Rng& rng, double at) {
    const double beat = 0.6;
    struct Line {
        double beat, length, semitones;
        Vowel vowel;
    };
    const Line lines[] = {{0, 0.9, 0, Vowel::O},    {1, 0.9, 0, Vowel::E},   {2, 0.45, 4, Vowel::O},
                          {2.5, 0.45, 2, Vowel::E}, {3, 0.9, 0, Vowel::A},   {8, 0.9, 5, Vowel::O},
                          {9, 0.9, 4, Vowel::E},    {10, 0.45, 2, Vowel::O}, {10.5, 0.45, 4, Vowel::E},
                          {11, 0.9, 0, Vowel::A}};
    std::vector<Syllable> syllables;
    for (const Line& line : lines)
        syllables.push_back({line.beat * beat, line.length * beat, line.semitones, line.vowel});
    for (int singer = 0; singer < 36; ++singer) {
        double pitch = rng.chance(0.85) ? rng.range(138.0, 152.0) : rng.range(280.0, 300.0);
        std::vector<float> voice = render_chant(rng, syllables, pitch);
        distance(voice, 2300.0);
        bus.add(voice, at, 0.05f, rng.range(-0.85, -0.25), 0.9f);
    }
    for (double clap_beat : {4.0, 5.0, 6.0, 12.0, 13.0, 14.0}) {
        std::vector<float> clap = render_crowd_clap(rng, 60, 0.012);
        distance(clap, 4000.0);
        bus.add(clap, at + clap_beat * beat, 0.5f, -0.55, 0.9f);
    }
}

// A block of fans clapping three-and-rest with their drum.
void write_clapping_block(Bus& bus, Rng& rng, double from, double to) {
    const double beat = 60.0 / 116.0;
    int count = 0;
    for (double t = from; t < to; t += beat, ++count) {
        if (count % 4 == 3) continue;
        double fade = std::min({1.0, (t - from) / 2.0, (to - t) / 2.0});
        std::vector<float> clap = render_crowd_clap(rng, 45, 0.01);
        distance(clap, 4500.0);
        bus.add(clap, t, static_cast<float>(0.45 * fade), 0.55, 0.9f);
        std::vector<float> drum = render_timpani(rng, 36, 0.9);
        distance(drum, 900.0);
        bus.add(drum, t, static_cast<float>(0.14 * fade), 0.45, 0.8f);
    }
}

}  // namespace

Sound make_stadium_loop(uint64_t seed) {
    Rng rng(seed);
    const double seconds = kLoop + kFade;
    const size_t frames = seconds_to_frames(seconds);
    Bus stands(frames), events(frames);
    write_murmur(stands, rng, seconds);
    write_roar(stands, rng, seconds);
    write_reaction(events, rng, 8.5, 30, 0.5, 2.2, 0.12f);   // "oooh" at a near miss
    write_reaction(events, rng, 22.0, 40, 3.0, 2.8, 0.14f);  // "yeah!" at a good move
    write_chant(events, rng, 3.2);
    write_clapping_block(events, rng, 17.0, 30.5);

    Reverb stadium(0.9, 0.55, seed + 1), stadium_events(0.9, 0.55, seed + 2);
    stands.apply_reverb(stadium, 1.0f);
    events.apply_reverb(stadium_events, 1.2f);

    Sound sound(2, frames);
    stands.mix_to(sound, 2.0f);
    events.mix_to(sound, 1.0f);
    crossfade_loop(sound, seconds_to_frames(kLoop));
    for (auto& channel : sound.channels) remove_dc(channel, true);
    limit(sound, 0.7f, 0.3, true);
    normalise_peak(sound, kMasterPeakDbfs);
    return sound;
}

}  // namespace zf
