// The audio device: SDL's audio subsystem and SDL_mixer, opened once at start-up.
//
// Sounds are decoded whole into memory and each plays on its own mixer channel, so any
// number of long sounds (menu theme, stadium loop, goal music) play together; SDL_mixer's
// single "music" stream is not used. Playback runs on SDL's audio thread in real time and
// is never affected by the engine's time scale.
//
// Headless runs use SDL's "dummy" driver: it consumes audio in real time without a sound
// card, so players behave exactly as they would with one. When the wanted device cannot be
// opened, audio_init logs "[Audio] no audio device: <reason>" and falls back to the dummy
// driver: the game then runs silently with every player keeping its state. Only when even
// that fails is audio off: sounds do not load, so players have no stream and do nothing.
#pragma once

namespace zf {

// Opens the device (44.1 kHz stereo, 16-bit, 32 channels) and the ogg and mp3 decoders.
// True when sounds can play (on a device or silently on the dummy driver). Calling it
// again while open does nothing and returns true.
//
// A run that nobody listens to (a headless game run) passes listened = false: its sounds
// are then measured instead of decoded, each a silence exactly as long as the sound, which
// plays, loops and ends like it. Decoding a minute of music costs far more than the whole
// of such a run otherwise.
bool audio_init(bool headless, bool listened = true);
// False when sounds load as silences of their length (see audio_init).
bool audio_is_listened();

// Stops every sound, drops the cached streams and closes the device. Players that outlive
// it simply report that nothing plays.
void audio_shutdown();

bool audio_is_open();

// Once per frame, on the main thread: frees the channels of sounds that ended, so their
// players report not playing. Register it with the engine's frame services.
void audio_poll();

}  // namespace zf
