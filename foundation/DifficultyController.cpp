/*
 * Looks up the speed for the current difficulty and applies it to the engine's clock.
 */
#include "foundation/DifficultyController.h"

#include "engine/core/Time.h"

const std::map<uint8_t, float>& DifficultyController::TIME_SCALES_MOBILE() {
  static const std::map<uint8_t, float> scales = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
  return scales;
}

// at() throws for a level without a row; the fixed level 2 has one.
float DifficultyController::GetCurrentTimeScale() { return TIME_SCALES_MOBILE().at(GetCurrentLevel()); }

void DifficultyController::SetTimeScale() {
  engine::Time::setTimeScale(GetCurrentTimeScale());
  // Reads the scale back, so it must be set first.
  engine::Time::setFixedDeltaTime(engine::Time::timeScale() * 0.02f);
}
