#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// A gift box on the claw machine's belt: it rides to the left at the belt's pace and goes back
// to the pool 3 real seconds after it set off, unless the claw holds it.
class PresentFromConveyorScreen : public engine::Component {
 public:
  BM_CLONEABLE(PresentFromConveyorScreen)
  static constexpr float kSpeed = -4;       // units a second
  static constexpr float kUnit = 130;       // canvas units a unit
  static constexpr float kLife = 3;         // real seconds on the belt
  static constexpr float kGrabMove = 0.2f;  // real seconds to settle in the claw

  engine::Transform* parent = nullptr;
  float velocity = 0;
  bool given = false;

  void ResetState();
  void Move();
  void Stop() { velocity = 0; }
  void SetGiveState();
  void MoveTo(glm::vec2 position);
  void SetPosition(glm::vec2 position);
  void Distr();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float life_ = 0;
  glm::vec2 from_{0}, to_{0};
  float moveT_ = -1;
};
