// Native side, over SDL_mixer; the browser build has its own channel bookkeeping over Web Audio
// (web_audio.cpp).
#ifndef __EMSCRIPTEN__

#include "engine/audio/mixer_channels.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/log.h"

namespace zf {

namespace {

struct ChannelSlot {
    std::atomic<bool> finished{false};  // raised on the audio thread when the sound ends
    std::atomic<float> boost{1.0f};     // gain above 0 dB, read on the audio thread
    uint64_t serial = 0;                // main thread only; 0 when free
};

std::array<ChannelSlot, MIXER_CHANNEL_COUNT> g_slots;
uint64_t g_next_serial = 0;
bool g_open = false;
bool g_boost_supported = false;

// Audio thread: the sound on this channel ended (or was halted from the main thread).
void SDLCALL on_channel_finished(int channel) {
    if (channel >= 0 && channel < MIXER_CHANNEL_COUNT) g_slots[channel].finished.store(true);
}

// Audio thread: raises the channel's samples above full volume, clipping at the limits.
// Runs before SDL_mixer applies the channel volume, which is 128 (unity) whenever boost > 1.
void SDLCALL boost_effect(int /*channel*/, void* stream, int length, void* slot_ptr) {
    float boost = static_cast<ChannelSlot*>(slot_ptr)->boost.load(std::memory_order_relaxed);
    if (boost <= 1.0f) return;
    auto* samples = static_cast<Sint16*>(stream);
    int count = length / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < count; ++i) {
        float boosted = static_cast<float>(samples[i]) * boost;
        samples[i] = static_cast<Sint16>(std::clamp(boosted, -32768.0f, 32767.0f));
    }
}

void release(ChannelSlot& slot) {
    slot.serial = 0;
    slot.finished.store(false);
}

ChannelSlot* slot_of(const ChannelTicket& ticket) {
    if (!g_open || ticket.serial == 0 || ticket.channel < 0 || ticket.channel >= MIXER_CHANNEL_COUNT) return nullptr;
    ChannelSlot& slot = g_slots[ticket.channel];
    if (slot.serial != ticket.serial) return nullptr;
    if (slot.finished.load()) {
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

void apply_level(int channel, MixerLevel level) {
    // Without the gain stage, levels above 0 dB play at 0 dB.
    g_slots[channel].boost.store(g_boost_supported ? level.boost : 1.0f);
    Mix_Volume(channel, level.volume);
}

}  // namespace

void channels_open() {
    Mix_AllocateChannels(MIXER_CHANNEL_COUNT);
    for (ChannelSlot& slot : g_slots) release(slot);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The gain stage works on 16-bit samples, the format audio_init asks for.
    g_boost_supported = format == AUDIO_S16SYS;
    if (!g_boost_supported) log_line("[Audio] device format is not 16-bit: volumes above 0 dB play at 0 dB");
    Mix_ChannelFinished(on_channel_finished);
    g_open = true;
}

void channels_close() {
    if (!g_open) return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (ChannelSlot& slot : g_slots) release(slot);
    g_open = false;
}

ChannelTicket channel_play(Mix_Chunk* chunk, bool loop, MixerLevel level, const std::string& what) {
    if (!g_open || !chunk) return {};
    int channel = find_free_channel();
    if (channel < 0) {
        log_line("[Audio] no free channel: " + what + " not played");
        return {};
    }
    ChannelSlot& slot = g_slots[channel];
    slot.finished.store(false);
    slot.serial = ++g_next_serial;
    // Effects are dropped each time a channel's sound ends, so the gain stage goes on anew.
    Mix_UnregisterAllEffects(channel);
    apply_level(channel, level);
    if (g_boost_supported) Mix_RegisterEffect(channel, boost_effect, nullptr, &slot);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log_line("[Audio] could not play " + what + ": " + Mix_GetError());
        release(slot);
        return {};
    }
    return {channel, slot.serial};
}

bool channel_active(const ChannelTicket& ticket) { return slot_of(ticket) != nullptr; }

void channel_halt(ChannelTicket& ticket) {
    if (ChannelSlot* slot = slot_of(ticket)) {
        Mix_HaltChannel(ticket.channel);  // raises the finished flag right here, on this thread
        release(*slot);
    }
    ticket = {};
}

void channel_set_paused(const ChannelTicket& ticket, bool paused) {
    if (!slot_of(ticket)) return;
    if (paused)
        Mix_Pause(ticket.channel);
    else
        Mix_Resume(ticket.channel);
}

void channel_set_level(const ChannelTicket& ticket, MixerLevel level) {
    if (slot_of(ticket)) apply_level(ticket.channel, level);
}

void channels_poll() {
    if (!g_open) return;
    for (ChannelSlot& slot : g_slots)
        if (slot.serial != 0 && slot.finished.load()) release(slot);
}

}  // namespace zf

#endif  // __EMSCRIPTEN__
