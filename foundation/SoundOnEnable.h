#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Plays a sound each time its object becomes active, with at most MaxNumSound copies of one
// clip playing at once across the whole run.
class SoundOnEnable : public engine::Component {
 public:
  BM_CLONEABLE(SoundOnEnable)
  SoundOnEnable() = default;
  // A copy makes its own audio source when it wakes.
  SoundOnEnable(const SoundOnEnable& o)
      : engine::Component(o),
        audio(o.audio),
        randomAudio(o.randomAudio),
        audios(o.audios),
        loop(o.loop),
        MaxNumSound(o.MaxNumSound) {}

  std::shared_ptr<engine::AudioClip> audio;
  bool randomAudio = false;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  bool loop = false;
  int MaxNumSound = 3;
  engine::AudioSource* audioSource = nullptr;

  // Copies playing now, by clip name.
  static std::map<std::string, int>& NumSounds();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CountDownAtEnd(double seconds);
  void CountDown();
  bool counted_ = false;
  std::string countedName_;
  engine::RoutineHandle wait_;
};
