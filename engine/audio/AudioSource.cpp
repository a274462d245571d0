/*
 * Plays a clip by keeping two records side by side: a position computed from the real clock, and a
 * mixer channel that makes the sound. The clock decides when playback ends, so a source without a
 * channel still runs its full length. StartAt() resets both records, and Sync(), reached from
 * Update() and isPlaying(), ends a finished clip or hands a loop begun mid-clip over to the full
 * loop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/MixerData.h"
#include "engine/core/Time.h"

namespace engine {

// Channel, owner id and tail chunk keep their defaults, so the copy cannot touch the original's
// channel.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      volume_(o.volume_),
      loop_(o.loop_),
      playOnAwake_(o.playOnAwake_),
      pendingOffset_(o.pendingOffset_) {}

AudioSource::~AudioSource() { StopMixer(); }

int64_t AudioSource::Now() const { return Time::clock().realTicks; }

int64_t AudioSource::LengthTicks() const { return clip_ ? Clock::FromSeconds(clip_->lengthSeconds()) : 0; }

int64_t AudioSource::ElapsedTicks() const { return offsetTicks_ + (Now() - startTicks_); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopping comes before the swap, while clip_ still holds the old clip that the channel reads.
  if (playing_) Stop();
  clip_ = std::move(clip);
  pendingOffset_ = 0;
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (channel_ >= 0) Audio::SetChannelVolume(channel_, owner_, volume_);
}

void AudioSource::setLoop(bool on) {
  if (on == loop_) return;
  if (!isPlaying()) {
    loop_ = on;
    return;
  }
  // The position is read before loop_ changes because time() wraps by it. A 2 s loop at 5 s
  // elapsed continues from 1 s; unwrapped, it would end at once.
  const int64_t pos = Clock::FromSeconds(time());
  loop_ = on;
  StartAt(pos);
}

void AudioSource::Play() {
  if (!clip_ || LengthTicks() <= 0) {
    Stop();
    return;
  }
  const int64_t from = pendingOffset_;
  pendingOffset_ = 0;
  StartAt(from);
}

void AudioSource::Stop() {
  playing_ = false;
  pendingOffset_ = 0;
  StopMixer();
}

bool AudioSource::isPlaying() const {
  Sync();
  return playing_;
}

float AudioSource::time() const {
  if (!isPlaying()) return static_cast<float>(Clock::ToSeconds(pendingOffset_));
  const int64_t len = LengthTicks();
  const int64_t e = ElapsedTicks();
  return static_cast<float>(Clock::ToSeconds(loop_ ? e % len : std::min(e, len)));
}

void AudioSource::setTime(float seconds) {
  const int64_t len = LengthTicks();
  int64_t t = Clock::FromSeconds(std::max(0.0f, seconds));
  if (len > 0) t = std::min(t, len);
  if (isPlaying())
    StartAt(t);
  else
    pendingOffset_ = t;
}

void AudioSource::StartAt(int64_t offsetTicks) {
  // The old channel must be halted first, since StartMixer() may rewrite the tail chunk it was
  // reading.
  StopMixer();
  playing_ = true;
  startTicks_ = Now();
  offsetTicks_ = offsetTicks;
  StartMixer(offsetTicks);
}

void AudioSource::StartMixer(int64_t offsetTicks) {
  channel_ = -1;
  partial_ = false;
  if (!Audio::Open()) return;
  AudioClip::MixerData* m = clip_->MixerChunk();
  if (!m) return;
  if (!owner_) owner_ = Audio::NewOwnerId();
  if (offsetTicks <= 0) {
    channel_ = Audio::PlayChunk(&m->chunk, loop_, owner_, volume_);
    return;
  }
  // Starting 1.5 s into a 44100 Hz clip gives frame 66150.
  const auto frame = static_cast<size_t>(Clock::ToSeconds(offsetTicks) * m->chunk.frequency);
  partial_ = loop_;
  if (frame >= m->chunk.frames) return;  // at the very end: a loop starts over at the wrap
  if (!tail_) tail_ = std::make_shared<AudioChunk>();
  *tail_ = m->chunk;
  // Float and 16-bit pointers advance by samples, 132300 for that frame in stereo, whereas packed
  // samples and scores advance `start` by frames.
  const size_t skip = frame * static_cast<size_t>(m->chunk.channels);
  if (m->chunk.samples)
    tail_->samples = m->chunk.samples + skip;
  else if (m->chunk.pcm)
    tail_->pcm = m->chunk.pcm + skip;
  else
    tail_->start = m->chunk.start + frame;
  tail_->frames = m->chunk.frames - frame;
  // Not looped even for a looping source, as that would repeat only the tail; Sync() starts the
  // whole clip at the wrap.
  channel_ = Audio::PlayChunk(tail_.get(), false, owner_, volume_);
}

void AudioSource::StopMixer() {
  if (channel_ >= 0) Audio::Halt(channel_, owner_);
  channel_ = -1;
  partial_ = false;
}

void AudioSource::Sync() const {
  if (!playing_) return;
  const int64_t len = LengthTicks();
  const int64_t e = ElapsedTicks();
  auto* self = const_cast<AudioSource*>(this);
  if (len <= 0 || (!loop_ && e >= len)) {
    playing_ = false;
    self->StopMixer();
    return;
  }
  if (loop_ && partial_ && e >= len) {
    // The part after the start position is done: from here the whole clip loops.
    self->StopMixer();
    AudioClip::MixerData* m = Audio::IsOpen() ? clip_->MixerChunk() : nullptr;
    if (m) channel_ = Audio::PlayChunk(&m->chunk, true, owner_, volume_);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() { Sync(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
