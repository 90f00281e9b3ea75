// The back end's half of loading a stream: audio_stream_cache.cpp looks in the cache and
// refuses what cannot load anywhere; the back end decodes the rest. Native decoding is in
// audio_stream.cpp (SDL_mixer), the browser's in web_audio.cpp (Web Audio).
#pragma once

#include <string>

struct Mix_Chunk;

namespace zf {

// The sound in a file that exists, ready for the mixer; nullptr and the reason when the
// back end cannot play it.
Mix_Chunk* audio_stream_decode(const std::string& path, std::string& reason);

}  // namespace zf
