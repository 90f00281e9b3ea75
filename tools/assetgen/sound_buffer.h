// A rendered sound: planar float channels at 44.1 kHz, plus the WAV reader and writer
// the generators and the measuring tool share. Samples are nominally in [-1, 1].
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zf {

constexpr int kSampleRate = 44100;

struct Sound {
    int rate = kSampleRate;
    std::vector<std::vector<float>> channels;

    Sound() = default;
    Sound(int channel_count, size_t frames) : channels(channel_count, std::vector<float>(frames, 0.0f)) {}

    size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// Largest absolute sample over all channels.
float peak_of(const Sound& sound);

// Peak in dB relative to full scale; -inf for silence.
double peak_dbfs(const Sound& sound);

// Scales every sample so that the peak sits at the given level (no-op on silence).
void normalise_peak(Sound& sound, double target_dbfs);

// Writes 16-bit PCM with rounding and clipping. False (and a console line) on failure.
bool write_wav(const std::string& path, const Sound& sound);

// Reads 16-bit PCM WAV (what our writer, oggdec and lame --decode produce). False (and a
// console line) when the file is missing, damaged or in another sample format.
bool read_wav(const std::string& path, Sound& out);

}  // namespace zf
