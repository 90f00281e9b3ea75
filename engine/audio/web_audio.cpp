// Audio in the browser build: the device, sound loading and the channel bookkeeping behind
// the engine's players, over the page's Web Audio glue (web/library_audio.js). The native
// side of the same headers is audio_device.cpp, audio_stream.cpp and mixer_channels.cpp;
// the stream cache is shared (audio_stream_cache.cpp).
//
// The page decodes a sound after load() has returned. load() refuses at once what is not a
// wav, ogg or mp3 file by its first bytes; a file that looks right but does not decode is
// reported by the page ("[Audio] could not load <path>: the browser cannot decode it") and
// its players stop reporting that they play at the next poll. Sounds started before the
// player's first tap or key wait and start then, because browsers allow audio no sooner.
// Volumes keep the native split into a channel volume and a boost, so a level sounds the
// same (and rounds to silence the same way) in both builds.
#ifdef __EMSCRIPTEN__

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_decode.h"
#include "engine/audio/mixer_channels.h"
#include "engine/core/log.h"
#include "engine/platform/web/web_glue.h"

// A sound as the page holds it; the engine's headers know it by the native mixer's name.
struct Mix_Chunk {
    int sound_id = 0;
};

namespace zf {

namespace {

struct VoiceSlot {
    uint64_t serial = 0;  // 0 when free
    int voice = 0;        // the page's voice id
};

bool g_open = false;
std::array<VoiceSlot, MIXER_CHANNEL_COUNT> g_slots;
uint64_t g_next_serial = 0;

double gain_of(MixerLevel level) {
    return static_cast<double>(level.volume) / MIXER_FULL_VOLUME * static_cast<double>(level.boost);
}

// Why the file's first bytes are not a sound this build plays, or nothing.
std::string format_problem(const std::string& path) {
    unsigned char head[12] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "it cannot be read";
    size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (got == 0) return "no audio in the file";
    auto has = [&](const char* magic, size_t at) {
        size_t length = std::char_traits<char>::length(magic);
        return got >= at + length && std::equal(magic, magic + length, head + at);
    };
    if (has("OggS", 0) || has("ID3", 0) || (has("RIFF", 0) && has("WAVE", 8))) return {};
    if (got >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0) return {};  // an MPEG audio frame
    return "not a wav, ogg or mp3 file";
}

void release(VoiceSlot& slot) { slot = VoiceSlot{}; }

// The ticket's slot while its voice still sounds (or waits, or is paused); frees ended ones.
VoiceSlot* slot_of(const ChannelTicket& ticket) {
    if (!g_open || ticket.serial == 0 || ticket.channel < 0 || ticket.channel >= MIXER_CHANNEL_COUNT) return nullptr;
    VoiceSlot& slot = g_slots[ticket.channel];
    if (slot.serial != ticket.serial) return nullptr;
    if (!zf_voice_active(slot.voice)) {
        release(slot);
        return nullptr;
    }
    return &slot;
}

int find_free_channel() {
    channels_poll();
    for (int i = 0; i < MIXER_CHANNEL_COUNT; ++i)
        if (g_slots[i].serial == 0) return i;
    return -1;
}

}  // namespace

// --- The device ----------------------------------------------------------------------------

bool audio_init(bool /*headless*/, bool /*listened*/) {
    if (g_open) return true;
    if (!zf_audio_open()) {
        log_line("[Audio] audio is off: this browser has no Web Audio");
        return false;
    }
    channels_open();
    g_open = true;
    return true;
}

void audio_shutdown() {
    if (!g_open) return;
    channels_close();
    audio_stream_cache_clear();
    zf_audio_close();
    g_open = false;
}

bool audio_is_open() { return g_open; }

bool audio_is_listened() { return true; }

void audio_poll() { channels_poll(); }

// --- Streams -------------------------------------------------------------------------------

Mix_Chunk* audio_stream_decode(const std::string& path, std::string& reason) {
    reason = format_problem(path);
    if (!reason.empty()) return nullptr;
    int sound = zf_audio_load(path.c_str());
    if (sound == 0) {
        reason = "it cannot be read";
        return nullptr;
    }
    return new Mix_Chunk{sound};
}

AudioStream::~AudioStream() {
    zf_audio_free(chunk_->sound_id);
    delete chunk_;
}

// --- Channels ------------------------------------------------------------------------------

void channels_open() {
    for (VoiceSlot& slot : g_slots) release(slot);
}

void channels_close() {
    for (VoiceSlot& slot : g_slots) {
        if (slot.serial != 0) zf_voice_stop(slot.voice);
        release(slot);
    }
}

ChannelTicket channel_play(Mix_Chunk* chunk, bool loop, MixerLevel level, const std::string& what) {
    if (!g_open || !chunk) return {};
    int channel = find_free_channel();
    if (channel < 0) {
        log_line("[Audio] no free channel: " + what + " not played");
        return {};
    }
    int voice = zf_voice_start(chunk->sound_id, loop ? 1 : 0, gain_of(level));
    if (voice == 0) {
        log_line("[Audio] could not play " + what + ": the browser could not decode it");
        return {};
    }
    VoiceSlot& slot = g_slots[channel];
    slot.serial = ++g_next_serial;
    slot.voice = voice;
    return {channel, slot.serial};
}

bool channel_active(const ChannelTicket& ticket) { return slot_of(ticket) != nullptr; }

void channel_halt(ChannelTicket& ticket) {
    if (VoiceSlot* slot = slot_of(ticket)) {
        zf_voice_stop(slot->voice);
        release(*slot);
    }
    ticket = {};
}

void channel_set_paused(const ChannelTicket& ticket, bool paused) {
    if (VoiceSlot* slot = slot_of(ticket)) zf_voice_set_paused(slot->voice, paused ? 1 : 0);
}

void channel_set_level(const ChannelTicket& ticket, MixerLevel level) {
    if (VoiceSlot* slot = slot_of(ticket)) zf_voice_set_gain(slot->voice, gain_of(level));
}

void channels_poll() {
    if (!g_open) return;
    for (VoiceSlot& slot : g_slots)
        if (slot.serial != 0 && !zf_voice_active(slot.voice)) release(slot);
}

}  // namespace zf

#endif  // __EMSCRIPTEN__
