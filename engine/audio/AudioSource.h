#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
struct AudioChunk;

// Plays one clip at a time on a scene object. Playback runs in real time whatever the time
// scale; whether it plays and where it is follow the engine's real clock (not the sound card),
// so a clip ends exactly at its length on any device, the dummy one and a test's clock too.
// Disabling the object stops the source; enabling it plays the clip when playOnAwake is set.
class AudioSource : public Component {
 public:
  BM_CLONEABLE(AudioSource)
  AudioSource() = default;
  AudioSource(const AudioSource& o);  // settings only; a copy starts silent
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops what plays now.
  void setClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float v);  // clamped to 0..1
  bool loop() const { return loop_; }
  void setLoop(bool on);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // From the start, or from the position set while stopped. Without a clip nothing plays.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Position in seconds; setting it while playing jumps there, while stopped it is where the
  // next Play starts.
  float time() const;
  void setTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int64_t Now() const;
  int64_t LengthTicks() const;
  int64_t ElapsedTicks() const;  // from the clip's start, unwrapped
  void StartAt(int64_t offsetTicks);
  void StartMixer(int64_t offsetTicks);
  void StopMixer();
  void Sync() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;

  mutable bool playing_ = false;
  int64_t startTicks_ = 0;   // real clock at the play
  int64_t offsetTicks_ = 0;  // clip position at the play
  int64_t pendingOffset_ = 0;
  // Mixer side.
  uint64_t owner_ = 0;
  mutable int channel_ = -1;
  mutable bool partial_ = false;     // a loop started mid-clip: the full loop follows at the wrap
  std::shared_ptr<AudioChunk> tail_;  // the clip from the start position on (never shared)
};

}  // namespace engine
