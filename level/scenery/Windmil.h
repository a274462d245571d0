#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

// A windmill whose four blades turn at angVelocity degrees a second about its hub; physics keeps
// them turning.
class Windmil : public engine::Component {
 public:
  engine::Rigidbody* rbPropeller = nullptr;
  float angVelocity = 90;

  void Awake() override;
};
