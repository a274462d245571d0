#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// Holds an animation back until the level has been played for a while: from the first
// "startGame" of the scene, `delay` seconds of real time.
class AnimatorStartTimer : public engine::Component {
 public:
  BM_CLONEABLE(AnimatorStartTimer)
  engine::Animator* animator = nullptr;
  float delay = 21.0f;

  void StartTimer();
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine EnableLater(double seconds);
  bool listening_ = false;
};
