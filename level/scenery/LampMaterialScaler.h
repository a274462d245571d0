#pragma once
#include "engine/core/Component.h"

// Repeats a lamp wire's stripes five times per world unit of its length (its x scale).
class LampMaterialScaler : public engine::Component {
 public:
  static constexpr float REPEATS_PER_UNIT = 5;
  void Awake() override;
};
