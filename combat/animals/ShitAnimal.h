#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class Shockwave;

// Dung on the lawn: a monster, a blast, a shot, spit, a laser or a moving breakable object
// touching it turns it into its shock wave, where it lay; the mower leaves it alone.
class ShitAnimal : public engine::Component {
 public:
  static constexpr const char* PATH = "GameElements/AdditionalElements/Shit";

  engine::GameObject* shitBody = nullptr;
  engine::AudioSource* audioSource = nullptr;
  Shockwave* shockwave = nullptr;

  static bool Hostile(const std::string& tag);
  void PlaySound();
  void ActivateShockWave();

  void OnEnable() override { PlaySound(); }
  void OnTriggerEnter(engine::Collider& other) override;
  BM_CLONEABLE(ShitAnimal)
};
