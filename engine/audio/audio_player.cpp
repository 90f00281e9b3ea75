/*
 * Plays one stream at a time on a mixer channel, reached through the ticket that channel_play
 * returns. Playing, stopping and destruction halt that ticket, and the queries ask whether it is
 * still active, so a sound that ends by itself needs no flag here.
 */
#include "engine/audio/audio_player.h"

#include "engine/audio/audio_volume.h"

namespace zf {

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

AudioPlayer::~AudioPlayer() { channel_halt(ticket_); }

// Stops first, because the running channel plays the old stream's chunk, and replacing the pointer
// may free that stream.
void AudioPlayer::set_stream(std::shared_ptr<AudioStream> stream) {
    stop();
    stream_ = std::move(stream);
}

void AudioPlayer::play() {
    if (!stream_) return;
    channel_halt(ticket_);
    paused_ = false;
    ticket_ = channel_play(stream_->chunk(), loop_, mixer_level_for_db(volume_db_), stream_->path());
}

void AudioPlayer::stop() {
    channel_halt(ticket_);
    paused_ = false;
}

void AudioPlayer::set_paused(bool paused) {
    if (paused == paused_ || !channel_active(ticket_)) return;
    channel_set_paused(ticket_, paused);
    paused_ = paused;
}

bool AudioPlayer::is_paused() const { return paused_ && channel_active(ticket_); }

bool AudioPlayer::is_playing() const { return !paused_ && channel_active(ticket_); }

void AudioPlayer::set_volume_db(float db) {
    volume_db_ = db;
    channel_set_level(ticket_, mixer_level_for_db(db));
}

int AudioPlayer::channel() const { return channel_active(ticket_) ? ticket_.channel : -1; }

}  // namespace zf
