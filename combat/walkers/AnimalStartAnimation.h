#pragma once
#include "engine/core/Component.h"

// Starts the hop of the animator on its object the first time the object is enabled.
class AnimalStartAnimation : public engine::Component {
 public:
  void OnEnable() override;
  BM_CLONEABLE(AnimalStartAnimation)

 private:
  bool done_ = false;
};
