#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// An animal's voice during play: one of its clips every 30 to 90 s of game time from
// "startGame" on.
class AnimalSounds : public engine::Component {
 public:
  static constexpr float MIN_DELAY = 30;
  static constexpr float MAX_DELAY = 90;

  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  engine::AudioSource* audioSource = nullptr;

  void initSource();
  void soundEnable();

  void Awake() override { initSource(); }
  void OnDestroy() override;
  BM_CLONEABLE(AnimalSounds)

 private:
  engine::Routine Sounds();
  bool listening_ = false;
};
