/*
 * Advances the clock in integer ticks and turns them into seconds for game code, reading from the
 * current world's clock. During a physics step, deltaTime and time switch to the fixed clock, so
 * the same component code works in both phases.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

int64_t Clock::Advance(int64_t real) {
  realDeltaTicks = real;
  realTicks += real;
  // Scaled and rounded to whole ticks per frame: 16,000,000 real ticks at scale 0.5 add 8,000,000
  // game ticks.
  gameDeltaTicks = static_cast<int64_t>(std::llround(static_cast<double>(real) * timeScale));
  gameTicks += gameDeltaTicks;
  ++frameCount;
  return gameDeltaTicks;
}

Clock& Time::clock() { return World::Current().clock(); }

float Time::deltaTime() {
  const Clock& c = clock();
  return static_cast<float>(Clock::ToSeconds(c.inFixedStep ? c.fixedDeltaTicks : c.gameDeltaTicks));
}
float Time::unscaledDeltaTime() { return static_cast<float>(Clock::ToSeconds(clock().realDeltaTicks)); }
float Time::time() {
  const Clock& c = clock();
  return static_cast<float>(Clock::ToSeconds(c.inFixedStep ? c.fixedTicks : c.gameTicks));
}
float Time::unscaledTime() { return static_cast<float>(Clock::ToSeconds(clock().realTicks)); }
double Time::realtimeSinceStartup() { return Clock::ToSeconds(clock().realTicks); }
float Time::fixedDeltaTime() { return static_cast<float>(Clock::ToSeconds(clock().fixedDeltaTicks)); }
// The step is kept to at least one tick, so it can't be zero or negative.
void Time::setFixedDeltaTime(float s) { clock().fixedDeltaTicks = std::max<int64_t>(1, Clock::FromSeconds(s)); }
float Time::fixedTime() { return static_cast<float>(Clock::ToSeconds(clock().fixedTicks)); }
float Time::timeScale() { return static_cast<float>(clock().timeScale); }
void Time::setTimeScale(float scale) {
  Clock& c = clock();
  c.timeScale = std::max(0.0f, scale);
  // Replaces any step set through setFixedDeltaTime: scale 0.5 gives 0.01 s. At scale 0 the last
  // step is kept.
  if (c.timeScale > 0) c.fixedDeltaTicks = std::max<int64_t>(1, Clock::FromSeconds(0.02 * c.timeScale));
}
int64_t Time::frameCount() { return clock().frameCount; }
int64_t Time::fixedStepCount() { return clock().fixedStepCount; }
bool Time::inFixedTimeStep() { return clock().inFixedStep; }

}  // namespace engine
