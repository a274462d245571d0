#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

// One burst of the sky show: silent and hidden the first time it is enabled; after that each
// showing bangs and hides itself when its sparks are nearly gone.
class Firework : public engine::Component {
 public:
  engine::ParticleEmitter* emmtier = nullptr;
  engine::AudioSource* audioSource = nullptr;
  bool firstLaunch = true;

  void disable();

  void Awake() override;
  void OnEnable() override;
};
