#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

// Turns an effect into a short burst: emission on for `time` seconds (its particles' longest life
// less half a second) each time it is enabled or asked, off otherwise.
class ParticleDisabler : public engine::Component {
 public:
  engine::ParticleEmitter* emitter = nullptr;
  float time = 0;
  bool isOnEnable = true;

  void enable();
  void disable();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoutineHandle off_;
};
