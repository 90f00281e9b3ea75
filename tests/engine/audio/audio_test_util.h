// Helpers shared by the audio tests: sound files written on the spot, a capture of what the
// mixer sends to the (dummy) device, and waits measured in mixed audio rather than in wall
// time, so that a test waits exactly as long as the sound needs and no longer.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf::test {

inline constexpr int RATE = 44100;
inline constexpr int OUTPUT_CHANNELS = 2;

inline int frames_for(double seconds) { return static_cast<int>(seconds * RATE); }

inline void write_bytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A mono 16-bit PCM WAV of a sine tone; amplitude 1 is full scale.
inline void write_sine_wav(const std::string& path, double frequency, double seconds, double amplitude = 0.5) {
    const uint32_t frames = static_cast<uint32_t>(frames_for(seconds));
    const uint32_t data_bytes = frames * 2;
    std::string out;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    out += "RIFF";
    put32(36 + data_bytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(RATE);
    put32(RATE * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(data_bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        double value = amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / RATE);
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * 32767.0))));
    }
    write_bytes(path, out);
}

inline bool tool_available(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Encodes a WAV with the machine's own encoders; false when the tool is missing or fails.
inline bool encode_ogg(const std::string& wav, const std::string& ogg) {
    return tool_available("oggenc") && std::system(("oggenc -Q -o '" + ogg + "' '" + wav + "'").c_str()) == 0;
}
inline bool encode_mp3(const std::string& wav, const std::string& mp3) {
    return tool_available("lame") && std::system(("lame --quiet '" + wav + "' '" + mp3 + "'").c_str()) == 0;
}

// What the mixer hands to the device, seen through SDL_mixer's post-mix hook. Counts every
// mixed frame and keeps the left channel of up to `keep` frames after the last restart().
class MixCapture {
public:
    explicit MixCapture(int keep = 4096) : keep_(keep) { Mix_SetPostMix(&MixCapture::on_mix, this); }
    ~MixCapture() { Mix_SetPostMix(nullptr, nullptr); }
    MixCapture(const MixCapture&) = delete;
    MixCapture& operator=(const MixCapture&) = delete;

    // Starts a new recording. The buffer being mixed right now may predate the caller's
    // last change, so it is skipped.
    void restart() {
        std::lock_guard lock(mutex_);
        left_.clear();
        skip_buffers_ = 1;
    }
    int64_t frames_mixed() const {
        std::lock_guard lock(mutex_);
        return frames_mixed_;
    }
    std::vector<int16_t> left() const {
        std::lock_guard lock(mutex_);
        return left_;
    }
    bool full() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(left_.size()) >= keep_;
    }

private:
    static void SDLCALL on_mix(void* self_ptr, Uint8* stream, int length) {
        auto* self = static_cast<MixCapture*>(self_ptr);
        std::lock_guard lock(self->mutex_);
        int frames = length / static_cast<int>(sizeof(int16_t) * OUTPUT_CHANNELS);
        self->frames_mixed_ += frames;
        if (self->skip_buffers_ > 0) {
            --self->skip_buffers_;
            return;
        }
        const auto* samples = reinterpret_cast<const int16_t*>(stream);
        for (int i = 0; i < frames && static_cast<int>(self->left_.size()) < self->keep_; ++i)
            self->left_.push_back(samples[i * OUTPUT_CHANNELS]);
    }

    mutable std::mutex mutex_;
    int keep_;
    int skip_buffers_ = 0;
    int64_t frames_mixed_ = 0;
    std::vector<int16_t> left_;
};

// Polls audio (unless told not to) every couple of milliseconds until done() holds or
// `limit_frames` more frames have been mixed; false on the limit. The wall-time bound only
// guards against a stalled audio thread.
inline bool wait_until_mixed(const MixCapture& capture, int limit_frames, const std::function<bool()>& done,
                             bool poll = true) {
    const int64_t start = capture.frames_mixed();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < give_up) {
        if (poll) audio_poll();
        if (done && done()) return true;
        if (capture.frames_mixed() - start >= limit_frames) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "the audio thread stopped mixing";
    return false;
}

// Lets `seconds` of audio be mixed.
inline void let_play(const MixCapture& capture, double seconds) { wait_until_mixed(capture, frames_for(seconds), {}); }

// Waits until the capture holds its full recording.
inline void record(MixCapture& capture) {
    capture.restart();
    wait_until_mixed(capture, frames_for(1.0), [&] { return capture.full(); });
}

// Amplitude (in sample units) of one frequency in the recording (Goertzel). A Hann window
// keeps neighbouring tones from leaking into the one measured.
inline double tone_amplitude(const std::vector<int16_t>& samples, double frequency) {
    if (samples.size() < 2) return 0;
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / RATE);
    const double last = static_cast<double>(samples.size() - 1);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / last);
        double s0 = samples[i] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // The window halves the amplitude on average; 2 / N turns the bin into an amplitude.
    return 4.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

inline double rms(const std::vector<int16_t>& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

inline int peak(const std::vector<int16_t>& samples) {
    int highest = 0;
    for (int16_t sample : samples) highest = std::max(highest, std::abs(static_cast<int>(sample)));
    return highest;
}

// Opens the dummy device for each test and closes it afterwards.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio_init(true)); }
    void TearDown() override { audio_shutdown(); }

    // A sine tone written as WAV into the test's folder.
    std::string tone(double frequency, double seconds, double amplitude = 0.5) {
        auto whole = [](double value) { return std::to_string(std::lround(value)); };
        std::string path = folder.file("tone_" + whole(frequency) + "hz_" + whole(seconds * 1000) + "ms_" +
                                       whole(amplitude * 100) + ".wav");
        write_sine_wav(path, frequency, seconds, amplitude);
        return path;
    }

    LogCapture log;
    TempFolder folder;
};

// The same, with the mixer's output captured for the whole test.
class MixingTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        capture = std::make_unique<MixCapture>();
    }
    void TearDown() override {
        capture.reset();
        AudioTest::TearDown();
    }
    void let_play(double seconds) { test::let_play(*capture, seconds); }
    // Waits until done() holds, for at most `seconds` of mixed audio.
    bool wait_for(double seconds, const std::function<bool()>& done) {
        return wait_until_mixed(*capture, frames_for(seconds), done);
    }
    std::vector<int16_t> record() {
        test::record(*capture);
        return capture->left();
    }

    std::unique_ptr<MixCapture> capture;
};

}  // namespace zf::test
