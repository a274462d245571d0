/*
 * Declares a two-look switch that remembers its state in a flag rather than asking the objects
 * each time.
 */
#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// An enabled and a disabled look (the shop's stars).
class Iamge2State : public engine::Component {
 public:
  BM_CLONEABLE(Iamge2State)
  engine::GameObject* enableState = nullptr;
  engine::GameObject* disableState = nullptr;
  // Once awake, this changes only through Enable and Disable.
  bool enabledState = false;

  void SetState(bool enable) { enable ? Enable() : Disable(); }
  void Enable();
  void Disable();
  bool Enabled() const { return enabledState; }
  void Awake() override;
};
