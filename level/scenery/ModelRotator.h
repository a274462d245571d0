#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

// A model turning about the vertical at speedRotate radians a second, kept going by physics.
class ModelRotator : public engine::Component {
 public:
  engine::Rigidbody* rBody = nullptr;
  float speedRotate = 2;
  void Start() override;
};
