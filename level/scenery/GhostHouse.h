#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// A house that wakes 30 s of game time after each start of play: its windows light and its
// ghost rises.
class GhostHouse : public engine::Component {
 public:
  static constexpr float DELAY = 30;

  engine::Animator* animator = nullptr;

  void PushScenarious();

  void Awake() override;

 private:
  void Wake();
};
