#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class ParticleEmitter;
class Transform;
}  // namespace engine
namespace Turfers::Controllers {
class MoveControllerTurf;
}

// Gusts of wind over a strip of the lawn from "startGame": each gust plays its animation and
// sound, and for the part of it in which the wind really blows switches on the strip's volume,
// where the mower's velocity takes `force` on top. Leaving the strip snaps the mower to its cell.
class Wind : public engine::Component {
 public:
  BM_CLONEABLE(Wind)
  Wind() = default;
  Wind(const Wind& o)
      : engine::Component(o),
        delayOnAnimation(o.delayOnAnimation),
        delayBetweenBlowing(o.delayBetweenBlowing),
        delayToStartAnimation(o.delayToStartAnimation),
        force(o.force) {}

  // The gust's length is the first clip's.
  engine::Animator* animatorWind = nullptr;
  float delayOnAnimation = 1.4f;
  engine::BoxCollider* colliderWind = nullptr;
  float delayBetweenBlowing = 1;
  float delayToStartAnimation = 0;
  glm::vec3 force{0, 0, -2};
  engine::AudioSource* audioEffect = nullptr;
  engine::ParticleEmitter* leaves = nullptr;  // blown along while the wind blows
  bool started = false;
  bool firstAnimation = true;

  void ActivateWind();
  void DisableColliders();
  static void CorrectPos(engine::Transform& t);
  bool blowing() const;
  size_t pushed() const { return pushed_.size(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine Blowing();

  double waitFull_ = 0, waitAnim_ = 0, waitDifClipAnim_ = 0, waitBetweenBlowing_ = 0;
  std::vector<engine::Weak<Turfers::Controllers::MoveControllerTurf>> pushed_;
  engine::RoutineHandle cycle_;
  bool awake_ = false;
};
