#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

// A gate on its cell: the mower comes out on the exit, a box comes out there and slides one
// more cell the way it was pushed. Anything else passes through untouched.
class Portal : public engine::Component {
 public:
  BM_CLONEABLE(Portal)
  static constexpr const char* SOUND = "Audio/AroundWorld/SpecialEffects/TELEPORT";

  engine::Transform* exitPortal = nullptr;
  engine::AudioSource* audioSource = nullptr;

  void PlaySound();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
