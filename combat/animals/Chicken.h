#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AnimalAnimator;
class GoingUtil;

// A chicken beside the lawn: from "startGame" on it pecks for 1 to 4 s and walks to its next way
// point, strictly in turn, the first chosen at random. Without way points it only pecks.
class Chicken : public engine::Component {
 public:
  AnimalAnimator* goingAnim = nullptr;
  std::vector<glm::vec3> pointsWay;
  float velocity = 1;
  int indexWay = 0;
  float minDelayToAnim = 1, maxDelayToAnim = 4;
  engine::Animator* animator = nullptr;  // the pecking
  bool isPeck = false;
  engine::Transform* chickenBody = nullptr;
  glm::vec3 defaultPosBody{0};
  glm::quat defaultRotFoots{1, 0, 0, 0};
  GoingUtil* goingUtil = nullptr;

  float delayToAnim() const;
  void animate();
  bool pecking() const { return pecking_; }

  void Awake() override;
  void OnDestroy() override;
  BM_CLONEABLE(Chicken)

 private:
  engine::Routine Peck();
  engine::Routine Walk();
  bool listening_ = false;
  bool pecking_ = false;
};
