/*
 * Holds the fuel skill's key, thresholds and tank times, and turns the current level into a tank
 * time.
 */
#pragma once
#include <array>

namespace Data {

// Fuel skill: how long a full tank lasts. Stored under "LEVEL_FUEL", 0 to 4.
class FuelData {
 public:
  static constexpr const char* LEVEL_FUEL = "LEVEL_FUEL";
  static constexpr std::array<int, 5> NUM_LEVEL_TO_UPGRADE = {0, 14, 31, 46, 57};
  static constexpr std::array<float, 5> TIME_TO_END_FUEL = {75, 105, 165, 210, 240};
  static constexpr int MAXIMAL_LEVEL = 4;

  static int CurrentLevel();
  // Levels build on each other: at level 3, levels 0 to 3 count as complete.
  static bool ThisLevelComplete(int level) { return CurrentLevel() >= level; }
  static bool MaximalLevelComplete() { return CurrentLevel() >= MAXIMAL_LEVEL; }
  static bool UpgradeAfterLevelComplete(int level);
  static bool UpgradeToLevel(int level);
  static float FullFuel() { return 1.0f; }
  // The index is not checked, so the level must stay within 0 to 4; level 2 gives 165.
  static float TimeToEndFuel() { return TIME_TO_END_FUEL[CurrentLevel()]; }
};

}  // namespace Data
