#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

// A slow-motion moment in a comic scene: the time scale glides down to 0.1, holds for a while
// of real time, and glides back.
class TimeFreezerCommics : public engine::Component {
 public:
  BM_CLONEABLE(TimeFreezerCommics)
  static constexpr float MIN_TIME_SCALE = 0.1f;
  static constexpr float STEP_TIME_SCALE = 0.02f;

  engine::Weak<engine::AudioSource> audioSource;
  bool enableSlowMo = false;
  float delayToEnable = 4;  // game seconds
  float timeFreeze = 10;    // real seconds

  void OnEnable() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void EnableSlowMo();
  static void setTimeScale(float timeScale);

 private:
  static engine::Routine Later(TimeFreezerCommics* self);
  static engine::Routine disableSlowMo(TimeFreezerCommics* self);
  void PlayClip(const char* name);
};
