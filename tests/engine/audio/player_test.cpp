// Player state against the real mixer on the dummy driver: play, restart, pause, loop, stop,
// channels, and what happens when a player goes away.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio_test_util.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/mixer_channels.h"
#include "engine/core/engine.h"

namespace zf {
namespace {

// Drives AudioPlayer through its states and compares what it reports with what SDL_mixer says
// about the same channel. Time is counted in mixed audio: let_play() and wait_for() take seconds
// of sound, and tone lengths are chosen so that a wrong state shows as a sound that ends too early
// or too late. A player without a channel reports -1, so tests that look at a channel after a stop
// save its number first.
class AudioPlayerTest : public test::MixingTest {
protected:
    // The stream is checked with EXPECT because ASSERT needs a function that returns void. A
    // failed load is therefore reported, and the test carries on with a player that has no stream.
    std::unique_ptr<AudioPlayer> player_of(const std::string& path, bool loop = false) {
        auto player = std::make_unique<AudioPlayer>();
        player->set_stream(AudioStream::load(path));
        EXPECT_NE(player->stream(), nullptr) << path;
        player->set_loop(loop);
        return player;
    }
};

TEST_F(AudioPlayerTest, PlayAgainWhileSoundingRestartsFromTheBeginning) {
    auto player = player_of(tone(440, 0.3));
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->channel(), -1);

    player->play();
    ASSERT_TRUE(player->is_playing());
    ASSERT_GE(player->channel(), 0);
    EXPECT_EQ(Mix_Playing(player->channel()), 1);
    let_play(0.2);
    player->play();
    // Passing -1 makes the mixer count the playing channels over all of them.
    EXPECT_EQ(Mix_Playing(-1), 1) << "the first start must not sound on beside the restart";
    let_play(0.2);  // 0.4 s after the first start: only a restart is still sounding
    EXPECT_TRUE(player->is_playing());

    // The restart has played 0.2 of its 0.3 s, so about 0.1 s remains, well inside the limit.
    EXPECT_TRUE(wait_for(0.3, [&] { return !player->is_playing(); })) << "the sound never ended";
    EXPECT_EQ(player->channel(), -1);
}

TEST_F(AudioPlayerTest, EndOfSoundIsSeenEvenBeforeTheFramePoll) {
    auto player = player_of(tone(440, 0.1));
    player->play();
    // Three times the length of the sound has been mixed by now, so the two queries below must
    // find that it ended and that its channel was given up.
    test::wait_until_mixed(*capture, test::frames_for(0.3), {}, false);
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->channel(), -1);
}

TEST_F(AudioPlayerTest, StopSilencesTheChannelAtOnce) {
    auto player = player_of(tone(440, 1.0), true);
    player->play();
    int channel = player->channel();
    ASSERT_GE(channel, 0);
    player->stop();
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->channel(), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);
    player->stop();  // stopping twice is harmless
    EXPECT_FALSE(player->is_playing());
}

TEST_F(AudioPlayerTest, PauseHoldsThePositionAndResumeCarriesOn) {
    auto player = player_of(tone(440, 0.4));
    player->play();
    let_play(0.2);
    player->set_paused(true);
    EXPECT_FALSE(player->is_playing());
    EXPECT_TRUE(player->is_paused());
    ASSERT_GE(player->channel(), 0);
    // A paused player keeps its channel, since the mixer holds the position there, although
    // is_playing() is false.
    EXPECT_EQ(Mix_Paused(player->channel()), 1);

    let_play(0.3);  // longer than what was left: a running sound would have ended
    EXPECT_TRUE(player->is_paused());

    player->set_paused(false);
    EXPECT_TRUE(player->is_playing());
    EXPECT_FALSE(player->is_paused());
    int64_t resumed_at = capture->frames_mixed();
    // About 0.2 s of the 0.4 s tone is left. The limit of 0.35 s is longer than that but shorter
    // than the whole tone, so a sound that began again from the start would miss it.
    ASSERT_TRUE(wait_for(0.35, [&] { return !player->is_playing(); })) << "resumed from the start or never ended";
    // About 0.18 s were left; ending at once would mean the rest was lost.
    EXPECT_GT(capture->frames_mixed() - resumed_at, test::frames_for(0.1));
}

TEST_F(AudioPlayerTest, PauseOnlyAppliesToASoundingPlayer) {
    auto player = player_of(tone(440, 1.0));

    player->set_paused(true);  // nothing plays: nothing to pause
    EXPECT_FALSE(player->is_paused());
    // The earlier pause request was not stored, so this start is audible.
    player->play();
    EXPECT_TRUE(player->is_playing());

    player->set_paused(true);
    player->play();  // play() starts over, audible
    EXPECT_TRUE(player->is_playing());
    EXPECT_FALSE(player->is_paused());
    EXPECT_EQ(Mix_Paused(player->channel()), 0);

    player->set_paused(true);
    int channel = player->channel();
    // Stopping a paused sound must clear the pause as well and halt the channel, or the channel
    // would stay occupied.
    player->stop();
    EXPECT_FALSE(player->is_playing());
    EXPECT_FALSE(player->is_paused());
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(AudioPlayerTest, LoopingSoundPlaysOnPastItsLength) {
    auto looping = player_of(tone(440, 0.1), true);
    // The second player is the control: it has the same length but no loop, so it must be over
    // after 0.35 s while the looping one is in its fourth pass.
    auto once = player_of(tone(660, 0.1));
    looping->play();
    once->play();
    EXPECT_NE(looping->channel(), once->channel());
    let_play(0.35);
    EXPECT_TRUE(looping->is_playing());
    EXPECT_FALSE(once->is_playing());
    looping->stop();
    EXPECT_FALSE(looping->is_playing());
}

TEST_F(AudioPlayerTest, WithoutAStreamNothingPlays) {
    AudioPlayer empty;
    empty.play();
    EXPECT_FALSE(empty.is_playing());
    EXPECT_EQ(empty.channel(), -1);

    // Taking another stream (or none) stops the one that sounds.
    auto player = player_of(tone(440, 1.0));
    // The empty pointer is spelled out with its type because both entries of the list must have
    // the same type. The second round starts with the 660 Hz stream from the first and ends with
    // no stream, which the play() after the loop relies on.
    for (auto next : {AudioStream::load(tone(660, 1.0)), std::shared_ptr<AudioStream>()}) {
        player->play();
        int channel = player->channel();
        ASSERT_GE(channel, 0);
        player->set_stream(next);
        EXPECT_FALSE(player->is_playing());
        EXPECT_EQ(Mix_Playing(channel), 0);
    }
    player->play();
    EXPECT_FALSE(player->is_playing());
}

TEST_F(AudioPlayerTest, RunningOutOfChannelsIsReportedAndRecovers) {
    auto stream = AudioStream::load(tone(440, 1.0));
    std::vector<std::unique_ptr<AudioPlayer>> players;
    // The loop runs one time more than there are channels, so the last player is the one that
    // finds none free. All of them share a single stream.
    for (int i = 0; i <= MIXER_CHANNEL_COUNT; ++i) {
        players.push_back(std::make_unique<AudioPlayer>());
        players.back()->set_stream(stream);
        players.back()->play();
    }
    AudioPlayer& extra = *players.back();
    EXPECT_FALSE(extra.is_playing());
    EXPECT_TRUE(log.has_line_starting("[Audio] no free channel: "));
    // The failed start must not take a channel away from a player that is already sounding.
    EXPECT_TRUE(players.front()->is_playing());

    players.front()->stop();
    // The refused player does not start by itself when a channel becomes free; it has to be played
    // again.
    extra.play();
    EXPECT_TRUE(extra.is_playing());
}

TEST_F(AudioPlayerTest, FreeingThePlayerStopsItsSound) {
    Engine engine;
    engine.frame_services.push_back(audio_poll);
    auto* queued = engine.root().add_child(player_of(tone(440, 1.0), true));
    Handle<AudioPlayer> handle(queued);
    queued->play();
    // The channel number is read now because the player is deleted during step_frame(), after
    // which only the handle may be asked about it.
    int queued_channel = queued->channel();
    queued->queue_free();
    engine.step_frame();
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(Mix_Playing(queued_channel), 0);

    auto dropped = player_of(tone(660, 1.0), true);
    dropped->play();
    int dropped_channel = dropped->channel();
    // This player was never in a tree, so its destruction alone has to stop the sound.
    dropped.reset();
    EXPECT_EQ(Mix_Playing(dropped_channel), 0);
}

TEST_F(AudioPlayerTest, SoundsRunOnWhileTheGameIsFrozen) {
    Engine engine;
    engine.frame_services.push_back(audio_poll);
    engine.set_time_scale(0);
    auto* player = engine.root().add_child(player_of(tone(440, 0.15)));
    player->play();
    // The condition steps the engine itself, so frames and audio_poll() go on at time scale 0
    // while the mixer plays the 0.15 s tone to its end.
    EXPECT_TRUE(wait_for(0.4, [&] {
        engine.step_frame();
        return !player->is_playing();
    }));
}

}  // namespace
}  // namespace zf
