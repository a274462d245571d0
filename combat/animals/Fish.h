#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
class KelvoTween;
class ParticleDisabler;

// A fish in the water beside the lawn: hidden for 5 to 20 s, then it leaps from pointOut in an
// arc heightFlying above it and dives in at pointIn, with a splash at each end.
class Fish : public engine::Component {
 public:
  glm::vec3 pointOut{0}, pointIn{0};
  float minDelay = 5, maxDelay = 20;
  engine::GameObject* fishBody = nullptr;
  float velocity = 1;
  float heightFlying = 1;
  float angle = 0;
  ParticleDisabler* spEffectOut = nullptr;
  ParticleDisabler* spEffectIn = nullptr;
  KelvoTween* tween = nullptr;
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> soundOut, soundIn;

  // The heading (yaw) for a leap between the points: along its larger axis, facing away from
  // pointIn toward pointOut.
  static float HeadingOf(const glm::vec3& pointOut, const glm::vec3& pointIn);
  void pushJump();
  void completeJump();
  bool jumping() const { return jumping_; }

  void Awake() override;
  void Start() override { pushJump(); }
  BM_CLONEABLE(Fish)

 private:
  engine::Routine Jump();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  bool jumping_ = false;
};
