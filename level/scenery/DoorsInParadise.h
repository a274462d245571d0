#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// Doors that swing open when the level is cleared.
class DoorsInParadise : public engine::Component {
 public:
  engine::Animator* anim = nullptr;

  void openDoors();

  void Awake() override;
  void OnDestroy() override;
};
