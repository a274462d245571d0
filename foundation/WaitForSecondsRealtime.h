#pragma once
#include <cstdint>

#include "engine/core/Routine.h"

// A wait in real (unscaled) seconds that a component keeps and reuses: Reset() before each use,
// then co_await it. One that was not reset and has run out does not hold the routine.
class WaitForSecondsRealtime {
 public:
  // Kept in double precision: a float 0.05 is a hair longer and would wake a frame late.
  explicit WaitForSecondsRealtime(double time);

  bool keepWaiting() const;
  void Reset();
  float timeDelay() const { return static_cast<float>(timeDelay_); }

  engine::Wait operator co_await() const;

 private:
  double timeDelay_;
  int64_t waitTicks_;  // end, on the real clock
};
