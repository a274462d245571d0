#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class TextMesh;
}

// A pooled marker where fuel was lost: a red "-" that rises and fades, then goes back to its pool.
class MinusEnergyEffect : public engine::Component {
 public:
  BM_CLONEABLE(MinusEnergyEffect)
  static constexpr float TIME_SHOW = 2.5f;  // game seconds
  static constexpr float RISE = 1.0f;       // world units over that time

  engine::TextMesh* label = nullptr;  // found on the object

  void show();
  void hide();

  void Awake() override;

  MinusEnergyEffect() = default;
  MinusEnergyEffect(const MinusEnergyEffect& o) : engine::Component(o) {}  // a copy finds its own label

 private:
  engine::Routine RiseAndFade();
  engine::RoutineHandle rising_;
};
