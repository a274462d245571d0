#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// Starts and stops a flash animation ("Flash", "Empty") on its object.
class FlashingObjectGUI : public engine::Component {
 public:
  BM_CLONEABLE(FlashingObjectGUI)
  engine::Animator* animator = nullptr;
  // Nothing while its own object is hidden.
  void PlayAnimation();
  void StopAnimation();
};
