// Sounds loaded by path.
//
// A stream is a whole sound file (wav, ogg or mp3) decoded into memory in the device's
// format, shared by every player that uses it and cached by path for the whole run (until
// audio_shutdown). Anything else (an m4a, a damaged or empty file, a missing one) does not
// load: load() returns nullptr and logs "[Audio] could not load <path>: <reason>". A failed
// load is not cached, so a file that appears later can still load.
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace zf {

class AudioStream {
public:
    static std::shared_ptr<AudioStream> load(const std::string& path);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const std::string& path() const { return path_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    AudioStream(std::string path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}
    std::string path_;
    Mix_Chunk* chunk_;
};

// Whether a sound file is there to be loaded, without decoding it.
bool audio_stream_exists(const std::string& path);

// Drops the cache; streams still held by players stay valid. Called by audio_shutdown.
void audio_stream_cache_clear();

}  // namespace zf
