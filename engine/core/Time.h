#pragma once
#include <cstdint>

namespace engine {

// Clocks run on integer nanosecond ticks so that waits never drift. The real clock is fed by
// whoever drives the frame loop (the window loop, the headless runner, a test).
class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 1'000'000'000;
  static int64_t FromSeconds(double s) { return static_cast<int64_t>(s * kTicksPerSecond + (s >= 0 ? 0.5 : -0.5)); }
  static double ToSeconds(int64_t t) { return static_cast<double>(t) / kTicksPerSecond; }

  // Advances the clocks by one frame of real time; returns the game time that passed.
  int64_t Advance(int64_t realTicks);

  int64_t realTicks = 0;       // real (unscaled) time since start
  int64_t gameTicks = 0;       // scaled time since start
  int64_t realDeltaTicks = 0;  // last frame
  int64_t gameDeltaTicks = 0;  // last frame
  int64_t fixedTicks = 0;      // game time covered by physics steps
  int64_t fixedDeltaTicks = FromSeconds(0.02);
  int64_t fixedAccumulator = 0;
  double timeScale = 1.0;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

// The game's view of the current world's clock.
class Time {
 public:
  static float deltaTime();  // game seconds this frame (the step inside a physics step)
  static float unscaledDeltaTime();
  static float time();          // game seconds since start
  static float unscaledTime();  // real seconds since start
  static double realtimeSinceStartup();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  // Also sets the physics step to 0.02 s x scale, so physics keeps stepping every 0.02 s of
  // real time; at 0 no step runs.
  static void setTimeScale(float scale);
  static int64_t frameCount();
  static int64_t fixedStepCount();
  static bool inFixedTimeStep();
  static Clock& clock();
};

}  // namespace engine
