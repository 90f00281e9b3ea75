// A node that plays one sound.
//
// play() starts the stream from its beginning on a mixer channel of its own; calling it
// while the sound still plays restarts it. A looping player repeats until stopped. Pausing
// keeps the position: a paused player reports is_playing() == false and is_paused() ==
// true, and set_paused(false) carries on from where it stopped. play() and stop() clear the
// pause; pausing a player that plays nothing does nothing.
//
// is_playing() is true from play() until stop(), until a non-looping sound has ended (seen
// on the main thread by audio_poll() or by the player itself), or while paused.
//
// The volume is in decibels and may change at any time, also while playing: SILENCE_DB
// (-80 dB) or below is silence, levels above 0 dB are boosted (audio_volume.h).
// Freeing the player stops its sound. Nothing here depends on the engine's time scale.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/audio/mixer_channels.h"
#include "engine/core/node.h"

namespace zf {

class AudioPlayer : public Node {
public:
    explicit AudioPlayer(std::string name = "AudioPlayer");
    ~AudioPlayer() override;

    // Stops whatever plays and takes the new stream (nullptr: none; play() then does nothing).
    void set_stream(std::shared_ptr<AudioStream> stream);
    const std::shared_ptr<AudioStream>& stream() const { return stream_; }

    // Takes effect at the next play().
    void set_loop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    void play();
    void stop();
    void set_paused(bool paused);
    bool is_paused() const;
    bool is_playing() const;

    void set_volume_db(float db);
    float volume_db() const { return volume_db_; }

    // The mixer channel in use (playing or paused), or -1.
    int channel() const;

private:
    std::shared_ptr<AudioStream> stream_;
    ChannelTicket ticket_;
    bool loop_ = false;
    bool paused_ = false;
    float volume_db_ = 0.0f;
};

}  // namespace zf
