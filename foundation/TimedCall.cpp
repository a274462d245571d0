/*
 * Waits, then makes a single call; an empty callback just lets the routine end.
 */
#include "foundation/TimedCall.h"

// The callback is taken by value, so the routine holds its own copy throughout the wait.
engine::Routine TimedCall(double gameSeconds, Utils::Delegates::Callback call) {
  co_await engine::WaitForSeconds(gameSeconds);
  if (call) call();
}

engine::Routine TimedCallRealtime(double realSeconds, Utils::Delegates::Callback call) {
  co_await engine::WaitRealSeconds(realSeconds);
  if (call) call();
}
