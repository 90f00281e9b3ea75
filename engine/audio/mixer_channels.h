// SDL_mixer channel bookkeeping, used by AudioPlayer (not by game code).
//
// Every playing sound holds one mixer channel through a ticket. A ticket stays valid until
// its owner halts it, the sound ends, or the device closes; a stale ticket is simply not
// active any more, so a player never needs to be told that its sound ended.
//
// SDL_mixer reports the end of a sound from its audio thread. That callback only raises an
// atomic flag on the channel; the main thread turns flags into ended tickets, either in the
// per-frame audio_poll() or when a player asks about its own ticket. Nothing else is ever
// touched from the audio thread but the channel's atomic gain.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_volume.h"

struct Mix_Chunk;

namespace zf {

inline constexpr int MIXER_CHANNEL_COUNT = 32;

struct ChannelTicket {
    int channel = -1;
    uint64_t serial = 0;  // 0: holds nothing
};

// Called by audio_init after the mixer opened / by audio_shutdown before it closes.
void channels_open();
void channels_close();

// Starts a chunk on a free channel at the given level (looping forever when asked). On
// failure (no free channel, a mixer error) logs a line naming `what` and returns an empty
// ticket.
ChannelTicket channel_play(Mix_Chunk* chunk, bool loop, MixerLevel level, const std::string& what);
// True while the ticket still holds its channel and the sound has not ended.
bool channel_active(const ChannelTicket& ticket);
// Stops the sound (if the ticket is still active) and empties the ticket.
void channel_halt(ChannelTicket& ticket);
void channel_set_paused(const ChannelTicket& ticket, bool paused);
void channel_set_level(const ChannelTicket& ticket, MixerLevel level);

// Frees the channels of every sound that ended since the last call.
void channels_poll();

}  // namespace zf
