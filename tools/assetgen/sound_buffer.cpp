/*
 * Carries planar float sound to and from 16-bit PCM WAV files and measures or scales its peak.
 * Writing builds the whole file in memory, header first, then interleaves the channels frame by
 * frame; reading loads the whole file, finds the format and sample chunks, and splits the frames
 * back into channels. The byte helpers fix the order as little-endian, as WAV requires, whatever
 * the host. Peak level and normalising share one scan over every channel.
 */
#include "tools/assetgen/sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/log.h"

namespace zf {

namespace {

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// The top byte is widened to unsigned before its shift, since a value of 0x80 or more moved up 24
// bits would not fit a signed int.
uint32_t get_u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t get_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int16_t to_pcm16(float x) {
    float scaled = std::round(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    return static_cast<int16_t>(scaled);
}

}  // namespace

float peak_of(const Sound& sound) {
    float peak = 0.0f;
    for (const auto& channel : sound.channels)
        for (float x : channel) peak = std::max(peak, std::fabs(x));
    return peak;
}

double peak_dbfs(const Sound& sound) {
    float peak = peak_of(sound);
    return peak > 0.0f ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

// One gain serves all channels, which keeps their balance. For a target of -6 dBFS and a peak of
// 0.25, the gain is about 0.501 / 0.25 = 2.0.
void normalise_peak(Sound& sound, double target_dbfs) {
    float peak = peak_of(sound);
    if (peak <= 0.0f) return;
    float gain = static_cast<float>(std::pow(10.0, target_dbfs / 20.0) / peak);
    for (auto& channel : sound.channels)
        for (float& x : channel) x *= gain;
}

// Every channel must be at least as long as the first, whose length sets the frame count.
bool write_wav(const std::string& path, const Sound& sound) {
    const uint16_t channel_count = static_cast<uint16_t>(sound.channels.size());
    const uint32_t frames = static_cast<uint32_t>(sound.frames());
    if (channel_count == 0 || frames == 0) {
        log_line("[Assets] refusing to write an empty sound to " + path);
        return false;
    }
    const uint32_t data_bytes = frames * channel_count * 2;
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + data_bytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte tag and size field, hence 36 rather than 44: 100
    // mono frames give 200 data bytes and a size of 236.
    put_u32(bytes, 36 + data_bytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_u32(bytes, 16);
    put_u16(bytes, 1);  // integer PCM
    put_u16(bytes, channel_count);
    put_u32(bytes, static_cast<uint32_t>(sound.rate));
    put_u32(bytes, static_cast<uint32_t>(sound.rate) * channel_count * 2);
    put_u16(bytes, static_cast<uint16_t>(channel_count * 2));
    put_u16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put_u32(bytes, data_bytes);
    for (uint32_t i = 0; i < frames; ++i)
        for (const auto& channel : sound.channels) put_u16(bytes, static_cast<uint16_t>(to_pcm16(channel[i])));

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        log_line("[Assets] cannot write " + path);
        return false;
    }
    return true;
}

bool read_wav(const std::string& path, Sound& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log_line("[Assets] cannot open " + path);
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        log_line("[Assets] not a RIFF/WAVE file: " + path);
        return false;
    }
    uint16_t format = 0, channel_count = 0, bits = 0;
    uint32_t rate = 0;
    // Points into `bytes`, which must stay unchanged until the samples are copied out.
    const uint8_t* data = nullptr;
    size_t data_size = 0;
    // Walk the chunks; decoders add LIST or fact chunks we skip over.
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        uint32_t size = get_u32(&bytes[pos + 4]);
        size_t body = pos + 8;
        // Clamped to the bytes really present, so a chunk claiming more than the file holds is
        // never read past the end.
        size_t available = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && available >= 16) {
            format = get_u16(&bytes[body]);
            channel_count = get_u16(&bytes[body + 2]);
            rate = get_u32(&bytes[body + 4]);
            bits = get_u16(&bytes[body + 14]);
        } else if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            data = &bytes[body];
            data_size = available;  // a streaming writer may leave the size unset; take what is there
        }
        // Chunks are padded to even length: a 5-byte body advances 8 + 5 + 1 = 14 bytes.
        pos = body + size + (size & 1);
    }
    bool extensible_pcm = format == 0xFFFE;  // lame writes plain PCM, others may use the extensible header
    if ((format != 1 && !extensible_pcm) || bits != 16 || channel_count == 0 || data == nullptr) {
        log_line("[Assets] " + path + " is not 16-bit PCM WAV");
        return false;
    }
    // Division drops an incomplete last frame: 10 bytes of stereo make 2 frames.
    size_t frames = data_size / (2u * channel_count);
    // `out` is replaced only after every check has passed, so a rejected file leaves the caller's
    // sound as it was.
    out = Sound(channel_count, frames);
    out.rate = static_cast<int>(rate);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channel_count; ++c) {
            // Dividing by 32768 maps the lowest sample, -32768, to exactly -1; the writer's 32767
            // comes back just under 1.
            auto raw = static_cast<int16_t>(get_u16(data + 2 * (i * channel_count + c)));
            out.channels[c][i] = raw / 32768.0f;
        }
    return true;
}

}  // namespace zf
