#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Sets off the bomb a few real seconds into its scene: monsters there blow up on the event.
class AtomicBombCommics : public engine::Component {
 public:
  BM_CLONEABLE(AtomicBombCommics)
  float delayToDetonate = 3;  // real seconds
  void Start() override;

 private:
  static engine::Routine Detonate(AtomicBombCommics* self);
};
