#pragma once
#include "engine/core/Component.h"

// Spins its object about its own z axis every frame.
class DAX_Rotator : public engine::Component {
 public:
  float AngularSpeed = 360;  // degrees a second
  void Update() override;
};
