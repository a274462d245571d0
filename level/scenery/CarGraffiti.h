#pragma once
#include "engine/core/Component.h"

// Paint on a car that shows only while a graffiti mower plays.
class CarGraffiti : public engine::Component {
 public:
  void OnEnable() override;
  BM_CLONEABLE(CarGraffiti)
};
