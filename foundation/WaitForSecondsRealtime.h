#pragma once
#include <cstdint>

#include "engine/core/Routine.h"

// A wait in real (unscaled) seconds that a component keeps and reuses: Reset() before each use,
// then co_await it. One that was not reset and has run out does not hold the routine.
class WaitForSecondsRealtime {
 public:
  explicit WaitForSecondsRealtime(float time);

  bool keepWaiting() const;
  void Reset();
  float timeDelay() const { return timeDelay_; }

  engine::Wait operator co_await() const;

 private:
  float timeDelay_;
  int64_t waitTicks_;  // end, on the real clock
};
