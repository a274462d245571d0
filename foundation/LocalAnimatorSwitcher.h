#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// Lets story scenes switch the animation of their own object on and off.
class LocalAnimatorSwitcher : public engine::Component {
 public:
  void Awake() override;
  void EnableAnimation();
  void DisableAnimation();
  BM_CLONEABLE(LocalAnimatorSwitcher)

  engine::Weak<engine::Animator> animator;
};
