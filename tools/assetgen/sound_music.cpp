// The main-menu music: an upbeat 128 bpm loop in D major, 24 bars (45 s).
//   bars 0-7   A: the hook over D A Bm G, four-on-the-floor, off-beat chord stabs
//   bars 8-15  B: the higher answer over G A F#m Bm, open hats, more drive
//   bars 16-19 breakdown: no kick, pad and a sixteenth arpeggio
//   bars 20-23 build: the kick returns, a snare roll and a riser lead back into bar 0
// Everything is rendered with 4 s of overhang whose tails are folded onto the start, so
// the last bar runs into the first exactly as if the song kept playing.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/instruments.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace zf {

namespace {

constexpr double kBeat = 60.0 / 128.0;
constexpr double kStep = kBeat / 4.0;  // one sixteenth
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 24;
constexpr double kLoop = kBars * kBar;
constexpr double kOverhang = 4.0;

double bar_time(int bar, double step = 0.0) { return bar * kBar + step * kStep; }

// ----- harmony

struct Chord {
    int root;  // pitch class, C = 0
    bool minor;
};
constexpr Chord D{2, false}, A{9, false}, Bm{11, true}, G{7, false}, Fsm{6, true}, Em{4, true};
constexpr Chord kChords[kBars] = {D, A, Bm, G, D,   A, G,  A,  // A
                                  G, A, Fsm, Bm, G, A, D, D,   // B
                                  Bm, G, D, A, Bm, G, Em, A};  // breakdown and build

// The chord's three tones placed in the octave from `low` up.
std::vector<double> voicing(const Chord& chord, int low) {
    std::vector<double> tones;
    for (int interval : {0, chord.minor ? 3 : 4, 7}) {
        int pc = (chord.root + interval) % 12;
        int note = low + ((pc - low) % 12 + 12) % 12;
        tones.push_back(note);
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

// Bass root between A1 and G#2.
double bass_root(const Chord& chord) { return 33 + ((chord.root - 9) % 12 + 12) % 12; }

// The nearest note of the D major scale next to `pitch`, one step up or down, for the
// bass's walk into the next chord.
double scale_neighbour(double pitch, int direction) {
    const bool in_scale[12] = {false, true, true, false, true, false, true, true, false, true, false, true};
    int note = static_cast<int>(pitch);
    do note += direction;
    while (!in_scale[(note % 12 + 12) % 12]);
    return note;
}

enum class Part { Hook, Answer, Breakdown, Build };
Part part_of(int bar) {
    if (bar < 8) return Part::Hook;
    if (bar < 16) return Part::Answer;
    return bar < 20 ? Part::Breakdown : Part::Build;
}

// ----- melody: (bar, start step, length in steps, MIDI note)

struct MelodyNote {
    int bar;
    double step, length;
    double pitch;
};

const std::vector<MelodyNote>& melody() {
    static const std::vector<MelodyNote> notes = {
        // hook
        {0, 0, 3, 81}, {0, 3, 3, 78}, {0, 6, 2, 74}, {0, 8, 2, 76}, {0, 10, 4, 78}, {0, 14, 2, 81},
        {1, 0, 3, 76}, {1, 3, 3, 73}, {1, 6, 2, 69}, {1, 8, 2, 73}, {1, 10, 4, 76},
        {2, 0, 3, 78}, {2, 3, 3, 74}, {2, 6, 2, 71}, {2, 8, 2, 74}, {2, 10, 2, 78}, {2, 12, 4, 83},
        {3, 0, 2, 81}, {3, 2, 2, 79}, {3, 4, 2, 78}, {3, 6, 2, 76}, {3, 8, 6, 74},
        {4, 0, 3, 81}, {4, 3, 3, 78}, {4, 6, 2, 74}, {4, 8, 2, 76}, {4, 10, 4, 78}, {4, 14, 2, 81},
        {5, 0, 3, 83}, {5, 3, 3, 81}, {5, 6, 2, 76}, {5, 8, 2, 85}, {5, 10, 2, 83}, {5, 12, 4, 81},
        {6, 0, 2, 83}, {6, 2, 2, 81}, {6, 4, 2, 79}, {6, 6, 2, 78}, {6, 8, 2, 79}, {6, 10, 2, 81}, {6, 12, 4, 83},
        {7, 0, 6, 81}, {7, 8, 2, 76}, {7, 10, 2, 78}, {7, 12, 2, 79}, {7, 14, 2, 81},
        // answer
        {8, 0, 4, 83}, {8, 4, 2, 86}, {8, 6, 2, 83}, {8, 8, 4, 81}, {8, 12, 4, 79},
        {9, 0, 4, 81}, {9, 4, 2, 85}, {9, 6, 2, 81}, {9, 8, 4, 76}, {9, 14, 2, 76},
        {10, 0, 2, 78}, {10, 2, 2, 81}, {10, 4, 4, 85}, {10, 8, 2, 83}, {10, 10, 2, 81}, {10, 12, 4, 78},
        {11, 0, 6, 86}, {11, 6, 2, 85}, {11, 8, 4, 83}, {11, 12, 4, 78},
        {12, 0, 4, 83}, {12, 4, 2, 86}, {12, 6, 2, 83}, {12, 8, 4, 81}, {12, 12, 4, 79},
        {13, 0, 2, 81}, {13, 2, 2, 83}, {13, 4, 2, 85}, {13, 6, 2, 88}, {13, 8, 4, 85}, {13, 12, 4, 81},
        {14, 0, 6, 86}, {14, 6, 2, 81}, {14, 8, 2, 78}, {14, 10, 2, 81}, {14, 12, 2, 86}, {14, 14, 2, 88},
        {15, 0, 10, 86},
        // pickup back into the hook
        {23, 8, 2, 69}, {23, 10, 2, 71}, {23, 12, 2, 73}, {23, 14, 2, 76},
    };
    return notes;
}

// ----- writers, one per instrument

void write_drums(Bus& drums, Rng& rng, std::vector<double>& kick_times) {
    for (int bar = 0; bar < kBars; ++bar) {
        Part part = part_of(bar);
        bool kick_on = part != Part::Breakdown && !(bar == kBars - 1);
        for (int beat = 0; beat < 4; ++beat) {
            double t = bar_time(bar, beat * 4);
            if (kick_on || (bar == kBars - 1 && beat < 2)) {
                drums.add(render_kick(rng, 1.0), t, 0.95f, 0.0, 0.05f);
                kick_times.push_back(t);
            }
            bool backbeat = beat == 1 || beat == 3;
            if (backbeat && part != Part::Breakdown) {
                drums.add(render_snare(rng, 0.9), t, 0.42f, 0.08, 0.25f);
                drums.add(render_clap(rng, 0.9), t + 0.004, 0.3f, -0.1, 0.35f);
            } else if (backbeat) {
                drums.add(render_clap(rng, 0.7), t, 0.24f, -0.1, 0.5f);
            }
        }
        // Hats: eighths with the off-beat leaning forward; sixteenth ghosts in the answer.
        for (int step = 0; step < 16; ++step) {
            bool eighth = step % 2 == 0;
            bool off = step % 4 == 2;
            double t = bar_time(bar, step) + rng.range(-0.002, 0.003);
            if (part == Part::Answer && off) {
                drums.add(render_hat(rng, 0.8, true), t, 0.11f, 0.35, 0.15f);
            } else if (eighth) {
                drums.add(render_hat(rng, off ? 0.9 : 0.6, false), t, 0.16f, 0.3, 0.1f);
            } else if (part == Part::Answer || part == Part::Build) {
                drums.add(render_hat(rng, rng.range(0.25, 0.4), false), t, 0.14f, 0.3, 0.1f);
            }
        }
    }
    // Crashes mark the sections; the roll and the riser pull the last bars back to the top.
    for (int bar : {0, 8, 20}) drums.add(render_crash(rng, 0.9), bar_time(bar), 0.24f, -0.25, 0.3f);
    for (int step = 0; step < 16; ++step) {
        double swell = 0.35 + 0.65 * step / 15.0;
        drums.add(render_snare(rng, swell), bar_time(kBars - 2, 8 + step * 0.5), 0.28f, 0.08, 0.3f);
    }
    for (int step = 0; step < 16; ++step)
        drums.add(render_snare(rng, 0.7 + 0.3 * step / 15.0), bar_time(kBars - 1, step), 0.34f, 0.08, 0.3f);
    drums.add(render_riser(rng, 2.0 * kBar), bar_time(kBars - 2), 0.2f, 0.0, 0.6f);
}

void write_bass(Bus& bass) {
    for (int bar = 0; bar < kBars; ++bar) {
        Part part = part_of(bar);
        double root = bass_root(kChords[bar]);
        if (part == Part::Breakdown) {
            bass.add(render_bass({root, kBar - 0.1, 0.7}), bar_time(bar), 0.4f, 0.0, 0.0f);
            continue;
        }
        double next_root = bass_root(kChords[(bar + 1) % kBars]);
        for (int eighth = 0; eighth < 8; ++eighth) {
            double pitch = (eighth % 2 == 1) ? root + 12 : root;
            if (eighth == 7 && next_root != root) pitch = scale_neighbour(next_root, next_root > root ? -1 : 1);
            double velocity = eighth % 2 == 0 ? 1.0 : 0.8;
            bass.add(render_bass({pitch, kStep * 1.6, velocity}), bar_time(bar, eighth * 2), 0.42f, 0.0, 0.0f);
        }
    }
}

void write_harmony(Bus& harmony, Rng& rng) {
    for (int bar = 0; bar < kBars; ++bar) {
        Part part = part_of(bar);
        const Chord& chord = kChords[bar];
        float pad_level = part == Part::Breakdown ? 0.16f : 0.1f;
        for (double pitch : voicing(chord, 57)) {
            double pan = rng.range(-0.6, 0.6);
            harmony.add(render_pad({pitch, kBar - 0.05, 1.0}, rng), bar_time(bar), pad_level, pan, 0.5f);
        }
        if (part == Part::Hook || part == Part::Answer) {
            // Off-beat stabs: the "and" of every beat.
            for (int beat = 0; beat < 4; ++beat)
                for (double pitch : voicing(chord, 62))
                    harmony.add(render_pluck({pitch, 0.08, 0.9}, 9.0), bar_time(bar, beat * 4 + 2), 0.1f,
                                pitch < 66 ? -0.45 : 0.45, 0.3f);
        } else {
            // Arpeggio up and down two octaves of the chord in sixteenths, brighter in the build.
            std::vector<double> tones = voicing(chord, 62);
            for (double pitch : voicing(chord, 74)) tones.push_back(pitch);
            const int order[] = {0, 1, 2, 3, 4, 5, 4, 3, 0, 1, 2, 3, 4, 5, 4, 2};
            double velocity = part == Part::Build ? 0.95 : 0.7;
            for (int step = 0; step < 16; ++step)
                harmony.add(render_pluck({tones[order[step]], kStep * 0.9, velocity}, 6.0), bar_time(bar, step),
                            0.14f, step % 2 == 0 ? -0.4 : 0.4, 0.45f);
        }
    }
}

void write_lead(Bus& lead) {
    double previous_end = -1.0, previous_pitch = 0.0;
    for (const MelodyNote& n : melody()) {
        double start = bar_time(n.bar, n.step);
        double hold = n.length * kStep * 0.92;
        // Steps that follow on without a gap slide in from the previous pitch; leaps speak fresh.
        bool legato = std::fabs(start - previous_end) < kStep * 0.5 && std::fabs(n.pitch - previous_pitch) <= 4;
        double from = legato ? previous_pitch : 0.0;
        lead.add(render_lead({n.pitch, hold, 0.9}, from), start, 0.26f, 0.05, 0.35f);
        previous_end = start + n.length * kStep;
        previous_pitch = n.pitch;
    }
}

// Ducks a bus after each kick, the pumping that makes dance music breathe.
void duck(Sound& sound, const std::vector<double>& kick_times, float depth) {
    const size_t frames = sound.frames();
    std::vector<float> gain(frames, 1.0f);
    for (double kick : kick_times) {
        size_t start = seconds_to_frames(kick);
        for (size_t k = 0; k < seconds_to_frames(0.4); ++k) {
            double t = static_cast<double>(k) / kSampleRate;
            double dip = depth * std::exp(-t / 0.09) * std::min(1.0, t / 0.004 + 0.3);
            size_t at = (start + k) % frames;
            gain[at] = std::min(gain[at], static_cast<float>(1.0 - dip));
        }
    }
    for (auto& channel : sound.channels)
        for (size_t i = 0; i < frames; ++i) channel[i] *= gain[i];
}

}  // namespace

Sound make_menu_music(uint64_t seed) {
    Rng rng(seed);
    const size_t loop = seconds_to_frames(kLoop);
    const size_t frames = seconds_to_frames(kLoop + kOverhang);
    Bus drums(frames), bass(frames), harmony(frames), lead(frames);
    std::vector<double> kick_times;
    write_drums(drums, rng, kick_times);
    write_bass(bass);
    write_harmony(harmony, rng);
    write_lead(lead);

    ping_pong_delay(lead.send, lead.dry.channels[0], lead.dry.channels[1], 3.0 * kStep, 0.38f, 0.5f, 4200.0);
    Reverb room(0.55, 0.45, seed + 1), hall(0.78, 0.4, seed + 2), lead_hall(0.7, 0.4, seed + 3);
    drums.apply_reverb(room, 1.0f);
    harmony.apply_reverb(hall, 1.0f);
    lead.apply_reverb(lead_hall, 0.8f);

    for (Bus* bus : {&drums, &bass, &harmony, &lead}) fold_tail(bus->dry, loop);
    duck(bass.dry, kick_times, 0.35f);
    duck(harmony.dry, kick_times, 0.45f);

    Sound sound(2, loop);
    drums.mix_to(sound, 1.0f);
    bass.mix_to(sound, 1.25f);
    harmony.mix_to(sound, 2.2f);
    lead.mix_to(sound, 2.5f);
    for (auto& channel : sound.channels) remove_dc(channel, true);
    limit(sound, 0.85f, 0.15, true);
    normalise_peak(sound, kMasterPeakDbfs);
    return sound;
}

}  // namespace zf
