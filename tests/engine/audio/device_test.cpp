// Opening and closing the device, and an orderly game when there is no device at all.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "audio_test_util.h"
#include "engine/audio/audio_player.h"

namespace zf {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may stop being valid once the environment changes. A variable that was not set
        // leaves old_ empty, which tells the destructor to remove it instead of setting it to an
        // empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioDevice, FailedDeviceFallsBackToSilentPlayback) {
    test::LogCapture log;
    test::TempFolder folder;
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_TRUE(audio_init(false));
    EXPECT_TRUE(log.has_line_starting("[Audio] no audio device: "));
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");

    std::string path = folder.file("tone.wav");
    test::write_sine_wav(path, 440, 0.5);
    AudioPlayer player;
    player.set_stream(AudioStream::load(path));
    player.play();
    EXPECT_TRUE(player.is_playing());
    audio_shutdown();
}

TEST(AudioDevice, WithoutADeviceNothingLoadsAndPlayersStayQuiet) {
    test::LogCapture log;
    test::TempFolder folder;
    // This test depends on the device being closed when it starts, so a test that opens the device
    // has to shut it down before it ends.
    ASSERT_FALSE(audio_is_open());
    std::string path = folder.file("tone.wav");
    test::write_sine_wav(path, 440, 0.2);
    EXPECT_TRUE(audio_stream_exists(path));
    EXPECT_EQ(AudioStream::load(path), nullptr);
    EXPECT_TRUE(log.has_line_starting("[Audio] could not load " + path + ": audio is off"));

    AudioPlayer player;
    player.set_stream(nullptr);
    player.set_volume_db(-6.0f);
    player.play();
    player.set_paused(true);
    audio_poll();
    EXPECT_FALSE(player.is_playing());
    EXPECT_FALSE(player.is_paused());
    // The volume is remembered by the player itself, with no channel to apply it to.
    EXPECT_FLOAT_EQ(player.volume_db(), -6.0f);
    player.stop();
}

TEST(AudioDevice, ShutdownEndsSoundsOfPlayersThatOutliveIt) {
    test::LogCapture log;
    test::TempFolder folder;
    std::string path = folder.file("tone.wav");
    test::write_sine_wav(path, 440, 1.0);
    ASSERT_TRUE(audio_init(true));
    AudioPlayer player;
    player.set_stream(AudioStream::load(path));
    player.set_loop(true);
    player.play();
    ASSERT_TRUE(player.is_playing());

    // The sound loops and so cannot have run out by itself: only the shutdown explains the stopped
    // player below.
    audio_shutdown();
    EXPECT_FALSE(player.is_playing());
    EXPECT_EQ(player.channel(), -1);
    player.play();  // the device is gone: nothing happens
    player.set_volume_db(-3.0f);
    player.stop();
    EXPECT_FALSE(player.is_playing());

    // A new device starts with an empty cache.
    ASSERT_TRUE(audio_init(true));
    auto fresh = AudioStream::load(path);
    ASSERT_NE(fresh, nullptr);
    // The old player still holds the earlier stream, so that memory cannot be reused and a
    // different pointer proves a new load.
    EXPECT_NE(fresh, player.stream());
    AudioPlayer next;
    next.set_stream(fresh);
    next.play();
    EXPECT_TRUE(next.is_playing());
    audio_shutdown();
}

TEST(AudioDevice, OpeningTwiceKeepsOneDevice) {
    test::LogCapture log;
    ASSERT_TRUE(audio_init(true));
    EXPECT_TRUE(audio_init(true));
    EXPECT_TRUE(audio_is_open());
    audio_shutdown();
    EXPECT_FALSE(audio_is_open());
    // SDL counts how often a subsystem is initialised. One shutdown after two opens must bring
    // that count to zero, so the second open may not leave an extra reference behind.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio_shutdown();  // closing again is harmless
}

}  // namespace
}  // namespace zf
