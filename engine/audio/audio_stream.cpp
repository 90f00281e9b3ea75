// Native side, over SDL_mixer; the browser build has its own sound loading over Web Audio
// (web_audio.cpp).
#ifndef __EMSCRIPTEN__

#include "engine/audio/audio_stream.h"

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace zf {

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioStream>> g_cache;

void log_failure(const std::string& path, const std::string& reason) {
    log_line("[Audio] could not load " + path + ": " + reason);
}

}  // namespace

std::shared_ptr<AudioStream> AudioStream::load(const std::string& path) {
    if (auto cached = g_cache.find(path); cached != g_cache.end()) return cached->second;
    if (!audio_is_open()) {
        log_failure(path, "audio is off");
        return nullptr;
    }
    if (!audio_stream_exists(path)) {
        log_failure(path, "no such file");
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        log_failure(path, SDL_GetError());
        return nullptr;
    }
    // We close the file ourselves: SDL_mixer leaves it open when a decoder refuses it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) {
        log_failure(path, Mix_GetError());
        return nullptr;
    }
    if (chunk->alen == 0) {  // SDL_mixer refuses to play an empty chunk later anyway
        Mix_FreeChunk(chunk);
        log_failure(path, "no audio in the file");
        return nullptr;
    }
    std::shared_ptr<AudioStream> stream(new AudioStream(path, chunk));
    g_cache.emplace(path, stream);
    return stream;
}

AudioStream::~AudioStream() { Mix_FreeChunk(chunk_); }

bool audio_stream_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void audio_stream_cache_clear() { g_cache.clear(); }

}  // namespace zf

#endif  // __EMSCRIPTEN__
