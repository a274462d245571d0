#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

// A pooled marker that shows for a moment where fuel was lost.
class MinusEnergyEffect : public engine::Component {
 public:
  BM_CLONEABLE(MinusEnergyEffect)
  void show();
  void hide();

 private:
  engine::Routine HideLater();
};
