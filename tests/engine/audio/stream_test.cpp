// Loading sounds: the formats that decode, the files that must not, and the cache.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "audio_test_util.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"

namespace zf {
namespace {

using test::AudioTest;

double seconds_of(const AudioStream& stream) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return stream.chunk()->alen / (2.0 * channels * frequency);
}

// Each format the game ships sounds in, made from the same 0.25 s tone.
class AudioStreamFormat : public AudioTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The 0.25 s tone in the format; empty when this machine has no encoder for it.
    std::string encoded_tone() {
        std::string wav = tone(440, 0.25);
        std::string path = folder.file("tone." + GetParam());
        bool made = GetParam() == "wav"   ? std::filesystem::copy_file(wav, path)
                    : GetParam() == "ogg" ? test::encode_ogg(wav, path)
                                          : test::encode_mp3(wav, path);
        return made ? path : std::string();
    }
};

TEST_P(AudioStreamFormat, DecodesTheWholeSound) {
    const std::string path = encoded_tone();
    if (path.empty()) GTEST_SKIP() << "no encoder for " << GetParam() << " on this machine";
    auto stream = AudioStream::load(path);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->path(), path);
    // Encoders pad a little; a decoder that stopped early or read garbage would not match.
    EXPECT_NEAR(seconds_of(*stream), 0.25, 0.06);
}

// A run nobody listens to measures its sounds instead of decoding them: the same length, no
// sound, and a file that is no sound is still refused.
TEST_P(AudioStreamFormat, LoadsAsASilenceOfItsLengthWhenNobodyListens) {
    const std::string path = encoded_tone();
    if (path.empty()) GTEST_SKIP() << "no encoder for " << GetParam() << " on this machine";
    const std::string corrupt = folder.file("corrupt." + GetParam());
    test::write_bytes(corrupt, test::read_bytes(path).substr(0, 4) + std::string(600, '\x5a'));
    audio_shutdown();
    ASSERT_TRUE(audio_init(true, false));
    EXPECT_FALSE(audio_is_listened());

    auto stream = AudioStream::load(path);
    ASSERT_NE(stream, nullptr);
    EXPECT_NEAR(seconds_of(*stream), 0.25, 0.06);
    const Mix_Chunk& chunk = *stream->chunk();
    EXPECT_TRUE(std::all_of(chunk.abuf, chunk.abuf + chunk.alen, [](Uint8 b) { return b == 0; }));
    EXPECT_EQ(AudioStream::load(corrupt), nullptr);
    EXPECT_TRUE(log.has_line_starting("[Audio] could not load " + corrupt + ": "));
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioStreamFormat, ::testing::Values("wav", "ogg", "mp3"));

using AudioStreamLoad = AudioTest;

TEST_F(AudioStreamLoad, UnsupportedDamagedOrMissingFilesDoNotLoad) {
    std::string real_ogg = folder.file("real.ogg");
    bool have_ogg = test::encode_ogg(tone(440, 0.5), real_ogg);
    std::string no_samples = folder.file("no_samples_source.wav");
    test::write_sine_wav(no_samples, 440, 0.0);
    const std::string mp4_box("\0\0\0\x20" "ftypM4A \0\0\0\0M4A mp42isom", 28);
    const struct {
        const char* name;
        std::string bytes;
        bool written;
    } cases[] = {
        {"goal1.m4a", mp4_box + std::string(400, '\x11'), true},
        {"corrupt.ogg", "OggS" + std::string(600, '\x5a'), true},
        {"truncated.ogg", have_ogg ? test::read_bytes(real_ogg).substr(0, 90) : "OggS", true},
        {"empty.wav", "", true},
        {"no_samples.wav", test::read_bytes(no_samples), true},  // a valid header and nothing else
        {"notes.mp3", "these are not the sounds you are looking for\n", true},
        {"cut_header.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), true},
        {"missing.ogg", "", false},
    };
    for (const auto& c : cases) {
        std::string path = folder.file(c.name);
        if (c.written) test::write_bytes(path, c.bytes);
        EXPECT_EQ(audio_stream_exists(path), c.written) << c.name;
        log.lines.clear();
        EXPECT_EQ(AudioStream::load(path), nullptr) << c.name;
        EXPECT_TRUE(log.has_line_starting("[Audio] could not load " + path + ": ")) << c.name;
    }
}

TEST_F(AudioStreamLoad, CachesLoadedStreamsButNotFailures) {
    std::string first = tone(440, 0.1);
    std::string second = tone(660, 0.1);
    auto stream = AudioStream::load(first);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(AudioStream::load(first), stream);
    EXPECT_NE(AudioStream::load(second), stream);

    // A sound that appears after a failed attempt loads on the next try.
    std::string late = folder.file("late.wav");
    EXPECT_EQ(AudioStream::load(late), nullptr);
    test::write_sine_wav(late, 330, 0.1);
    EXPECT_NE(AudioStream::load(late), nullptr);
}

}  // namespace
}  // namespace zf
