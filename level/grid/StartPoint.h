#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Marks the mower's start cell.
class StartPoint : public engine::Component {
 public:
  BM_CLONEABLE(StartPoint)
  static StartPoint* root();
  // The marker's world position; without one logs "Add Gameobject StartPoint on scene" and
  // gives (0, 0, 0).
  static glm::vec3 GetPosition();
  void Awake() override;
};
