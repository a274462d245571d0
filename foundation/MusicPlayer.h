#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class MusicController;

// The one persistent music player with a single source: fades a track in, watches for its
// end, and fades the running music out before another starts. All waits are in real time, so
// pause and slow motion do not touch the music. One sequence runs at a time.
class MusicPlayer : public engine::Component {
 public:
  static MusicPlayer* instance();

  engine::AudioSource* audioSource = nullptr;
  // The music playing or last asked for, temporary music aside.
  engine::Weak<MusicController> currentMusicController;
  std::shared_ptr<engine::AudioClip> currentAudioClip;
  float savedCurrentTime = 0;
  // Real-time steps of the fades and of the end watch. Kept in double seconds so that ten
  // steps make exactly half a second on the engine's clock.
  static constexpr double wait0_05sec = 0.05;
  static constexpr double waitSec = 1.0;

  static void Play(MusicController* musicController, std::shared_ptr<engine::AudioClip> audioClip);
  // Fades out whatever plays now.
  static void Stop(std::shared_ptr<engine::AudioClip> audioClip, MusicController* musicController);
  static void StopCurrentMusic();
  static void DestroyController(MusicController* musicController);
  static void SetVolumeLevel(float level);
  // While ducked (a video plays over the game) the music is silent; the stored level is left
  // alone and comes back when the duck is lifted.
  static void SetDucked(bool ducked);
  static bool Ducked();
  // False without a player.
  static bool isPlaying();

  void Awake() override;

 private:
  engine::Routine PlaySequence(std::shared_ptr<engine::AudioClip> clip, engine::Weak<MusicController> controller,
                               float startPosition);
  engine::Routine FadeOut(bool hasNext, std::shared_ptr<engine::AudioClip> nextClip,
                          engine::Weak<MusicController> nextController);
  // Every new request stops what runs: a fade or end watch stops where it is.
  void StopSequences();
  static float Audible(float level);
  static inline bool ducked_ = false;
  MusicController* currentRaw_ = nullptr;  // identity only (the controller may be going away)
  static engine::Weak<MusicPlayer> instance_;
};
