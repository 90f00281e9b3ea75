// Native decoding of streams, over SDL_mixer; the browser build decodes over Web Audio
// (web_audio.cpp). The cache and the common refusals are in audio_stream_cache.cpp.
#ifndef __EMSCRIPTEN__

#include "engine/audio/audio_stream.h"

#include <SDL2/SDL_mixer.h>

#include "engine/audio/audio_stream_decode.h"

namespace zf {

Mix_Chunk* audio_stream_decode(const std::string& path, std::string& reason) {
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
