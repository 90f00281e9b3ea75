// What reaches the output: the mixed stream, captured after SDL_mixer's mixing, shows each
// playing tone at the level its player was set to.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio_test_util.h"
#include "engine/audio/audio_player.h"

namespace zf {
namespace {

// Plays sine tones through AudioPlayer, records the mixed samples and measures them, either as the
// amplitude at one frequency or as the level of the whole recording. Expected levels are fractions
// of this constant, the largest 16-bit sample, so a tone of amplitude 0.5 should measure about
// 16384. The players loop, so a recording does not depend on how long a sound file lasts.
constexpr double FULL_SCALE = 32767.0;

class AudioMixingTest : public test::MixingTest {
protected:
    // The frequencies used here fit a whole number of cycles into the 0.5 s file, for example 220
    // cycles at 440 Hz, so the loop seam adds no jump to the wave.
    std::unique_ptr<AudioPlayer> looping_tone(double frequency, double amplitude) {
        auto player = std::make_unique<AudioPlayer>();
        player->set_stream(AudioStream::load(tone(frequency, 0.5, amplitude)));
        player->set_loop(true);
        return player;
    }
};

TEST_F(AudioMixingTest, PlayingToneReachesTheOutput) {
    auto player = looping_tone(440, 0.5);
    player->play();
    std::vector<int16_t> out = record();
    ASSERT_FALSE(out.empty());
    EXPECT_NEAR(test::tone_amplitude(out, 440), 0.5 * FULL_SCALE, 0.05 * FULL_SCALE);
    EXPECT_LT(test::tone_amplitude(out, 1000), 0.01 * FULL_SCALE);
}

TEST_F(AudioMixingTest, VolumeFollowsChangesWhilePlaying) {
    auto player = looping_tone(440, 0.5);
    player->play();
    double reference = test::rms(record());
    // The RMS of a sine is its amplitude divided by the square root of 2, here about 0.354 of full
    // scale.
    ASSERT_GT(reference, 0.3 * FULL_SCALE);

    const struct {
        float db;
        int channel_volume;
        double level;  // output relative to 0 dB
    } cases[] = {
        {-6.0206f, 64, 0.5},
        {-20.0f, 13, 13.0 / 128},  // the mixer's volume comes in 128 steps
        {0.93f, 128, 1.113},       // above full volume: really louder
        {-80.0f, 0, 0.0},
        {0.0f, 128, 1.0},
    };
    // One player sounds through all cases without a restart, so each change has to reach a running
    // channel. The last case returns to 0 dB after a boost and a silence, which shows that neither
    // leaves a trace.
    for (const auto& c : cases) {
        player->set_volume_db(c.db);
        EXPECT_EQ(Mix_Volume(player->channel(), -1), c.channel_volume) << c.db << " dB";
        std::vector<int16_t> out = record();
        EXPECT_TRUE(player->is_playing()) << c.db << " dB";
        if (c.level == 0.0)
            EXPECT_EQ(test::peak(out), 0) << "-80 dB must be silent";
        else
            EXPECT_NEAR(test::rms(out) / reference, c.level, 0.02 * c.level + 0.002) << c.db << " dB";
    }
}

TEST_F(AudioMixingTest, VolumeSetBeforePlayHoldsFromTheFirstNote) {
    auto player = looping_tone(440, 0.5);
    player->set_volume_db(-80.0f);
    player->play();
    EXPECT_EQ(Mix_Volume(player->channel(), -1), 0);
    EXPECT_EQ(test::peak(record()), 0);
}

TEST_F(AudioMixingTest, FourLongSoundsPlayTogetherOnTheirOwnChannels) {
    const double frequencies[] = {220, 330, 440, 550};
    std::vector<std::unique_ptr<AudioPlayer>> players;
    std::set<int> channels;
    // Four tones of 0.2 add up to at most 0.8 of full scale, so the mix cannot clip.
    for (double frequency : frequencies) {
        players.push_back(looping_tone(frequency, 0.2));
        players.back()->play();
        channels.insert(players.back()->channel());
    }
    EXPECT_EQ(channels.size(), 4u);
    EXPECT_FALSE(channels.contains(-1));
    for (int channel : channels) EXPECT_EQ(Mix_Playing(channel), 1);

    std::vector<int16_t> out = record();
    for (double frequency : frequencies)
        EXPECT_NEAR(test::tone_amplitude(out, frequency), 0.2 * FULL_SCALE, 0.03 * FULL_SCALE) << frequency;
    // Nothing plays at 770 Hz, but a distorted mix could put energy there, as 440 + 550 - 220 =
    // 770.
    EXPECT_LT(test::tone_amplitude(out, 770), 0.01 * FULL_SCALE);

    players[1]->stop();
    out = record();
    EXPECT_LT(test::tone_amplitude(out, 330), 0.01 * FULL_SCALE);
    EXPECT_NEAR(test::tone_amplitude(out, 550), 0.2 * FULL_SCALE, 0.03 * FULL_SCALE);
}

}  // namespace
}  // namespace zf
