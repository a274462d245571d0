/*
 * Fixes an end tick on the real clock and waits only for what remains: a 2 s delay awaited 0.5 s
 * after Reset waits 1.5 s.
 */
#include "foundation/WaitForSecondsRealtime.h"

#include "engine/core/Time.h"

// The delay already starts running at construction.
WaitForSecondsRealtime::WaitForSecondsRealtime(double time) : timeDelay_(time), waitTicks_(0) { Reset(); }

bool WaitForSecondsRealtime::keepWaiting() const { return engine::Time::clock().realTicks < waitTicks_; }

void WaitForSecondsRealtime::Reset() {
  waitTicks_ = engine::Time::clock().realTicks + engine::Clock::FromSeconds(timeDelay_);
}

engine::Wait WaitForSecondsRealtime::operator co_await() const {
  const int64_t left = waitTicks_ - engine::Time::clock().realTicks;
  return engine::WaitRealSeconds(left > 0 ? engine::Clock::ToSeconds(left) : 0.0);
}
