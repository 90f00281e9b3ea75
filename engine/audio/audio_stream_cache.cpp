// Loading streams, the same on both back ends: the cache by path and the refusals that do
// not depend on the decoder. Decoding itself is the back end's (audio_stream_decode.h).
#include "engine/audio/audio_stream.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream_decode.h"
#include "engine/core/log.h"

namespace zf {

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioStream>> g_cache;

std::shared_ptr<AudioStream> refuse(const std::string& path, const std::string& reason) {
    log_line("[Audio] could not load " + path + ": " + reason);
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioStream> AudioStream::load(const std::string& path) {
    if (auto cached = g_cache.find(path); cached != g_cache.end()) return cached->second;
    if (!audio_is_open()) return refuse(path, "audio is off");
    if (!audio_stream_exists(path)) return refuse(path, "no such file");
    std::string reason;
    Mix_Chunk* chunk = audio_stream_decode(path, reason);
    if (!chunk) return refuse(path, reason);
    std::shared_ptr<AudioStream> stream(new AudioStream(path, chunk));
    g_cache.emplace(path, stream);
    return stream;
}

bool audio_stream_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void audio_stream_cache_clear() { g_cache.clear(); }

}  // namespace zf
