// The sound generators: WAV files, the loop helpers, the limiter, and the four sounds the
// game ships (length, level, clean ends, seamless loops).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"

namespace zf {
namespace {

// Checks the audio tools from the bottom up: WAV round trips, then the loop helpers, limiter and
// oscillator on small made-up signals, then the finished sounds built from fixed seeds. The
// measuring helpers work on raw samples: rms gives a level, and loop_jump is held against
// ordinary_step to decide whether a seam stands out. QuietLog silences the log for its scope, and
// its destructor turns the log back on even when an ASSERT leaves the test early.
struct QuietLog {
    QuietLog() { log_set_quiet(true); }
    ~QuietLog() { log_set_quiet(false); }
};

// Covers from up to but not including to. The range must not be empty, or the division is zero by
// zero.
double rms(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The 99.9th percentile of sample-to-sample steps: what a seam must stay under.
double ordinary_step(const Sound& sound) {
    // Steps are taken within a channel, never from the end of one to the start of the next.
    std::vector<float> steps;
    for (const auto& channel : sound.channels)
        for (size_t i = 1; i < channel.size(); ++i) steps.push_back(std::fabs(channel[i] - channel[i - 1]));
    // With 10000 steps k is 9990, leaving nine at or above it. A percentile is used because a
    // single click inside the sound would raise the maximum and excuse an equally bad seam. There
    // must be at least one step.
    size_t k = steps.size() * 999 / 1000;
    // Puts just the k-th value in its sorted place, which is cheaper than sorting every step of a
    // long stereo loop.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    return steps[k];
}

// The step heard when playback wraps from the last sample to the first, taken from the worst
// channel. Channels must not be empty.
double loop_jump(const Sound& sound) {
    double jump = 0.0;
    for (const auto& channel : sound.channels)
        jump = std::max(jump, static_cast<double>(std::fabs(channel.back() - channel.front())));
    return jump;
}

TEST(Wav, WritesAndReadsBackWithinOneStep) {
    Sound sound(2, 500);
    for (size_t i = 0; i < 500; ++i) {
        sound.channels[0][i] = static_cast<float>(std::sin(i * 0.05));
        sound.channels[1][i] = i == 10 ? 1.7f : (i == 11 ? -3.0f : -0.25f);  // out of range clips
    }
    std::string path = testing::TempDir() + "round_trip.wav";
    ASSERT_TRUE(write_wav(path, sound));
    Sound back;
    ASSERT_TRUE(read_wav(path, back));
    ASSERT_EQ(back.channels.size(), 2u);
    ASSERT_EQ(back.frames(), 500u);
    EXPECT_EQ(back.rate, kSampleRate);
    // A 16-bit step is 1/32768, so half a step is left over for rounding.
    for (size_t i = 0; i < 500; ++i) ASSERT_NEAR(back.channels[0][i], sound.channels[0][i], 1.5 / 32768);
    // The tolerance admits 32767/32768, which falls about 0.00003 short of full scale.
    EXPECT_NEAR(back.channels[1][10], 1.0f, 1e-4);
    EXPECT_NEAR(back.channels[1][11], -1.0f, 1e-4);
}

TEST(Wav, RefusesMissingDamagedAndForeignFiles) {
    QuietLog quiet;
    Sound out;
    std::string dir = testing::TempDir();
    EXPECT_FALSE(read_wav(dir + "nothing_here.wav", out));
    std::ofstream(dir + "text.wav") << "this is not audio";
    EXPECT_FALSE(read_wav(dir + "text.wav", out));
    // A RIFF/WAVE with 8-bit samples: a format the tools do not read.
    std::ofstream eight(dir + "eight.wav", std::ios::binary);
    const unsigned char header[] = {'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't', ' ',
                                    16,  0,   0,   0,   1,   0,   1,   0,   0x44, 0xAC, 0,   0,   0x44, 0xAC, 0,   0,
                                    1,   0,   8,   0,   'd', 'a', 't', 'a', 4,    0,    0,   0,   128,  128,  128, 128};
    eight.write(reinterpret_cast<const char*>(header), sizeof header);
    // Closed by hand so that the buffered bytes reach the disk; otherwise read_wav could refuse an
    // unfinished file and the check would prove nothing about the format.
    eight.close();
    EXPECT_FALSE(read_wav(dir + "eight.wav", out));
    EXPECT_FALSE(write_wav(dir + "empty.wav", Sound()));
}

TEST(LoopHelpers, FoldedTailsContinueAtTheStart) {
    Sound sound(1, 120);
    sound.channels[0][105] = 0.5f;  // a tail 5 frames past a 100-frame loop
    sound.channels[0][3] = 0.25f;
    // Frame 105 lands on 105 - 100 = 5, frame 3 stays where it was, and the sound is cut to the
    // loop length.
    fold_tail(sound, 100);
    ASSERT_EQ(sound.frames(), 100u);
    EXPECT_FLOAT_EQ(sound.channels[0][5], 0.5f);
    EXPECT_FLOAT_EQ(sound.channels[0][3], 0.25f);
}

TEST(LoopHelpers, CrossfadeRemovesTheSeamOfAContinuousSound) {
    // The faded copy carries 2000 frames beyond the loop, which crossfade_loop uses up to blend
    // the join.
    const size_t loop = 10000, fade = 2000;
    Sound cut(1, loop), faded(1, loop + fade);
    for (size_t i = 0; i < loop + fade; ++i) {
        // A quarter cycle short of whole cycles over the loop: a plain cut jumps by about 1.
        float x = static_cast<float>(std::sin(i * (2 * kPi * 27 + kPi / 2) / loop));
        faded.channels[0][i] = x;
        if (i < loop) cut.channels[0][i] = x;
    }
    crossfade_loop(faded, loop);
    ASSERT_EQ(faded.frames(), loop);
    EXPECT_GT(loop_jump(cut), 0.9);
    // The phase moves about 0.017 per frame, so neighbouring samples differ by at most that much;
    // 0.02 allows an ordinary step and little more.
    EXPECT_LT(loop_jump(faded), 0.02);
}

TEST(LoopHelpers, CrossfadeKeepsTheLevelOfNoise) {
    Rng rng(7);
    const size_t loop = 40000, fade = 8000;
    Sound noise(1, loop + fade);
    for (float& x : noise.channels[0]) x = rng.noise();
    // Measured before the crossfade and past its first 8000 frames, as the level to compare with.
    double before = rms(noise.channels[0], fade, loop);
    crossfade_loop(noise, loop);
    // The middle half of the fade, frames 2000 to 6000, is where a dip would be deepest. Fading
    // unrelated noise with straight-line gains would lose about 2.7 dB here, far beyond the 0.5
    // allowed.
    double in_fade = rms(noise.channels[0], fade / 4, fade * 3 / 4);
    EXPECT_NEAR(20 * std::log10(in_fade / before), 0.0, 0.5);
}

TEST(Limiter, NoSampleEndsAboveTheCeiling) {
    struct Case {
        size_t spike;
        bool circular;
    };
    // Spikes at the very start and end, where the look-ahead window runs off the sound.
    for (Case c : {Case{0, false}, Case{2999, false}, Case{1500, false}, Case{0, true}, Case{2999, true}}) {
        Sound sound(2, 3000);
        for (size_t i = 0; i < 3000; ++i) sound.channels[0][i] = sound.channels[1][i] = 0.3f;
        // The spike is in one channel and is the sole sample over the ceiling; bringing 2.0 down
        // to 0.8 takes a gain of 0.4.
        sound.channels[1][c.spike] = 2.0f;
        limit(sound, 0.8f, 0.005, c.circular);
        EXPECT_LE(peak_of(sound), 0.8f + 1e-5f) << "spike at " << c.spike << (c.circular ? " (loop)" : "");
        // Had that gain spread over the whole sound, 0.3 would read 0.12. The probe moves to frame
        // 100 when the spike itself sits at 1500.
        EXPECT_NEAR(sound.channels[0][c.spike == 1500 ? 100 : 1500], 0.3f, 0.01f);  // far from it, untouched
    }
}

TEST(Oscillators, PulseWavesCarryNoDc) {
    // A plain pulse between -1 and 1 averages 2 * duty - 1, which is -0.4 at a duty of 0.3, so the
    // oscillator has to take that offset out.
    for (double duty : {0.5, 0.3, 0.42}) {
        Oscillator osc;
        double sum = 0.0;
        const int frames = kSampleRate;  // one second of 220 Hz: whole cycles
        for (int i = 0; i < frames; ++i) sum += osc.square(220.0, duty);
        EXPECT_NEAR(sum / frames, 0.0, 1e-3) << "duty " << duty;
    }
}

TEST(GameSounds, ClickIsShortCleanAndCentred) {
    Sound click = make_click(0xC11C);
    const auto& x = click.channels[0];
    EXPECT_GE(click.seconds(), 0.025);
    EXPECT_LE(click.seconds(), 0.040);
    // Starting or stopping away from zero would add a pop of its own.
    EXPECT_LT(std::fabs(x.front()), 1e-3);
    EXPECT_LT(std::fabs(x.back()), 1e-3);
    double mean = 0.0;
    for (float v : x) mean += v;
    EXPECT_LT(std::fabs(mean / x.size()), 1e-4);
    EXPECT_LE(peak_dbfs(click), -1.0);
    // Together with the line above, this keeps the peak between about 0.71 and 0.89 of full scale.
    EXPECT_GE(peak_dbfs(click), -3.0);
}

TEST(GameSounds, SameSeedSameSound) {
    Sound a = make_click(0xC11C), b = make_click(0xC11C), c = make_click(0xC11D);
    EXPECT_EQ(a.channels, b.channels);
    // Without a second seed that differs, a generator that ignored its seed would pass too.
    EXPECT_NE(a.channels, c.channels);
}

TEST(GameSounds, GoalFanfareRunsFourSecondsAndEndsInSilence) {
    Sound goal = make_goal_fanfare(0x60A1);
    EXPECT_GE(goal.seconds(), 3.0);
    EXPECT_LE(goal.seconds(), 4.5);
    EXPECT_LE(peak_dbfs(goal), -1.0);
    for (const auto& channel : goal.channels) {
        size_t n = channel.size();
        EXPECT_LT(rms(channel, n - seconds_to_frames(0.01), n), 1e-3);                  // faded out
        EXPECT_GT(rms(channel, seconds_to_frames(2.0), seconds_to_frames(3.0)), 0.05);  // loud in the middle
    }
}

TEST(GameSounds, LoopsHaveTheirLengthAndNoSeam) {
    struct Case {
        const char* name;
        Sound sound;
        double seconds;
    };
    Case cases[] = {{"menu", make_menu_music(0x3E9A), 45.0}, {"stadium", make_stadium_loop(0x57AD), 32.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.sound.frames(), seconds_to_frames(c.seconds)) << c.name;
        EXPECT_EQ(c.sound.channels.size(), 2u) << c.name;
        EXPECT_LE(peak_dbfs(c.sound), -1.0) << c.name;
        // The limit comes from the sound itself, so a bright loop may jump further than a soft
        // one.
        EXPECT_LE(loop_jump(c.sound), ordinary_step(c.sound)) << c.name;
        // Neither loop fades to silence at its ends: the join must carry the sound through.
        for (const auto& channel : c.sound.channels) {
            // Silent ends would give a loop_jump of zero and pass the seam check, so the level is
            // measured over the first and last half second.
            EXPECT_GT(rms(channel, 0, seconds_to_frames(0.5)), 0.01) << c.name;
            EXPECT_GT(rms(channel, channel.size() - seconds_to_frames(0.5), channel.size()), 0.01) << c.name;
        }
    }
}

}  // namespace
}  // namespace zf
