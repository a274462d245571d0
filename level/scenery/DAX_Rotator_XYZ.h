#pragma once
#include "engine/core/Component.h"

// Spins its object every frame about each of its own axes that is switched on (z alone at first).
class DAX_Rotator_XYZ : public engine::Component {
 public:
  float XAngularSpeed = 360, YAngularSpeed = 360, ZAngularSpeed = 360;  // degrees a second
  bool XRotation = false, YRotation = false, ZRotation = true;
  void Update() override;
};
