#pragma once
#include <cstdint>
#include <map>

// The game-speed table. Setting the time scale always sets the physics step to 0.02 s times
// the scale, so physics keeps stepping every 0.02 s of real time.
class DifficultyController {
 public:
  static const std::map<uint8_t, float>& TIME_SCALES_MOBILE();
  static uint8_t GetCurrentLevel() { return 2; }
  static float GetCurrentTimeScale();
  static void SetTimeScale();
};
