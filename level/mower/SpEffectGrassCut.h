#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

// A short particle burst (grass clippings, wood chips, sand).
class SpEffectGrassCut : public engine::Component {
 public:
  BM_CLONEABLE(SpEffectGrassCut)
  float timeEmmitSpEffect = 1;
  engine::ParticleEmitter* spEffGrassCut = nullptr;  // found among the object's components when unset

  bool Enabled() const { return enabled_; }
  void push();
  void disable();

  void Awake() override;

 private:
  engine::Routine DisableLater();
  bool enabled_ = false;
  engine::RoutineHandle pending_;
};
