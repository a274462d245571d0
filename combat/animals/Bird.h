#pragma once
#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class KelvoTween;

// A bird on the lawn turning its head now and then; touched by the mower, a blast or a drone
// shot it flies off, 20 units away and 4 up in 2 s, and is gone. Once it has taken off, further
// touches are ignored.
class Bird : public engine::Component {
 public:
  static constexpr float FLY_SECONDS = 2;
  static constexpr float FLY_HEIGHT = 4;

  engine::Animator* animator = nullptr;
  KelvoTween* tween = nullptr;
  bool blockStandartAnim = false;
  const std::array<float, 4> angels = {0, 90, 180, 270};
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> sound;

  void playFlying();
  void destroy();
  // (a random x up to scale1, height 4, one of the two others at even odds); no caller.
  glm::vec3 moveCoordInits(float scale1, float coord2_1, float coord2_2) const;
  // Where a bird at (px, pz) flies to: 20 away along one axis, up to 10 along the other.
  static glm::vec3 FlightTarget(float px, float pz);

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  BM_CLONEABLE(Bird)

 private:
  engine::Routine Turning();
};
