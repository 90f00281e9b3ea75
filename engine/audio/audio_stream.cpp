// Native decoding of streams, over SDL_mixer; the browser build decodes over Web Audio
// (web_audio.cpp). The cache and the common refusals are in audio_stream_cache.cpp. In a
// run nobody listens to, a sound is only measured and stands as a silence of its length.
#ifndef __EMSCRIPTEN__

#include "engine/audio/audio_stream.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream_decode.h"

namespace zf {

namespace {

// A chunk of silence in the device's format, as long as the sound in the file; nullptr
// (with the reason) when the file is no sound, and also when its length is not known.
Mix_Chunk* silence_as_long_as(const std::string& path, std::string& reason) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        reason = Mix_GetError();
        return nullptr;
    }
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const auto frames = static_cast<Uint32>(std::lround(std::max(seconds, 0.0) * frequency));
    const auto frame_bytes = static_cast<Uint32>(channels * SDL_AUDIO_BITSIZE(format) / 8);
    if (frames == 0) return nullptr;
    // Zeroed pages cost nothing until the mixer reads them, and it reads only what plays.
    auto* samples = static_cast<Uint8*>(SDL_calloc(frames, frame_bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk || !samples) {
        SDL_free(chunk);
        SDL_free(samples);
        reason = "out of memory";
        return nullptr;
    }
    *chunk = Mix_Chunk{.allocated = 1, .abuf = samples, .alen = frames * frame_bytes, .volume = MIX_MAX_VOLUME};
    return chunk;
}

}  // namespace

Mix_Chunk* audio_stream_decode(const std::string& path, std::string& reason) {
    if (!audio_is_listened()) {
        Mix_Chunk* silence = silence_as_long_as(path, reason);
        if (silence || !reason.empty()) return silence;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        reason = SDL_GetError();
        return nullptr;
    }
    // We close the file ourselves: SDL_mixer leaves it open when a decoder refuses it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) {
        reason = Mix_GetError();
        return nullptr;
    }
    if (chunk->alen == 0) {  // SDL_mixer refuses to play an empty chunk later anyway
        Mix_FreeChunk(chunk);
        reason = "no audio in the file";
        return nullptr;
    }
    return chunk;
}

AudioStream::~AudioStream() { Mix_FreeChunk(chunk_); }

}  // namespace zf

#endif  // __EMSCRIPTEN__
