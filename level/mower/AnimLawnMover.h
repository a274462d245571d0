#pragma once
#include "engine/core/Component.h"

class KelvoTween;

// The mower body's bob: between its rest height and a little above it, for ever.
class AnimLawnMover : public engine::Component {
 public:
  BM_CLONEABLE(AnimLawnMover)
  float time = 0.125f;
  bool stop = false;

  void manualStop() { stop = true; }

  void Awake() override;
  void OnEnable() override;

 private:
  void Bob();
  KelvoTween* tween_ = nullptr;
  bool upPosition_ = true;
  float defaultPos_ = 0;
};
