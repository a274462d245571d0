#pragma once
#include "engine/core/Component.h"

// A short slow-motion burst: time at a tenth for about a second, then a smooth climb back. A
// stored random count rations the bursts. Nothing in the game calls it yet; it is the entry for
// whatever scene object wants one.
class SlowMoving : public engine::Component {
 public:
  static constexpr const char* NUM_TO_SLOW_MO = "NumToSlowMo";
  static constexpr float SLOW_SCALE = 0.1f;
  static constexpr float STEP = 0.02f;  // of time scale, per physics step of the climb

  static bool SlowMoActive() { return false; }  // never set
  bool boostTime = false;

  // Asks for a burst; it comes only when the stored count has run down.
  void Activate();

  void FixedUpdate() override;

 private:
  static bool BoomNow();
  static void setTimeScale(float s);
  engine::Routine ActivateSlowMo();
  engine::RoutineHandle burst_;
};
