// Native side, over SDL_mixer; the browser build has its own the device over Web Audio
// (web_audio.cpp).
#ifndef __EMSCRIPTEN__

#include "engine/audio/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer_channels.h"
#include "engine/core/log.h"

namespace zf {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;  // about 23 ms: short enough for a click to feel instant
// Nobody hears a headless run's dummy driver: a short buffer lets it close sooner (SDL
// waits two buffers' time for the last one to drain).
constexpr int HEADLESS_BUFFER_FRAMES = 128;

bool g_open = false;
bool g_listened = true;

void use_dummy_driver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

// Opens SDL audio and the mixer; on failure leaves both closed and says why.
bool open_device(int buffer_frames, std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, buffer_frames) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// WAV needs no decoder; a missing ogg or mp3 decoder only makes those files fail to load.
void load_decoders() {
    const struct {
        int flag;
        const char* name;
    } decoders[] = {{MIX_INIT_OGG, "ogg"}, {MIX_INIT_MP3, "mp3"}};
    int loaded = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    for (const auto& decoder : decoders)
        if (!(loaded & decoder.flag))
            log_line(std::string("[Audio] no ") + decoder.name + " decoder: " + Mix_GetError());
}

}  // namespace

bool audio_init(bool headless, bool listened) {
    if (g_open) return true;
    if (headless) use_dummy_driver();
    std::string reason;
    bool opened = open_device(headless ? HEADLESS_BUFFER_FRAMES : BUFFER_FRAMES, reason);
    if (!opened) {
        log_line("[Audio] no audio device: " + reason);
        if (!headless) {
            use_dummy_driver();
            opened = open_device(BUFFER_FRAMES, reason);
            if (opened) log_line("[Audio] playing silently on the dummy driver");
        }
    }
    if (!opened) {
        log_line("[Audio] audio is off: " + reason);
        return false;
    }
    load_decoders();
    channels_open();
    g_open = true;
    g_listened = listened;
    return true;
}

void audio_shutdown() {
    if (!g_open) return;
    channels_close();
    audio_stream_cache_clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool audio_is_open() { return g_open; }

bool audio_is_listened() { return g_listened; }

void audio_poll() { channels_poll(); }

}  // namespace zf

#endif  // __EMSCRIPTEN__
