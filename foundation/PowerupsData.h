#pragma once
#include <array>
#include <string>

namespace Powerups {

// Power-up skill: which of the three consumables are learned. Stored under
// "LEVEL_POWERUPS", -1 (none) to 2.
class PowerupsData {
 public:
  enum class TypePowerup : int { Battery = 0, BlueForceField = 1, ShockWave = 2 };

  static constexpr const char* LEVEL_POWERUPS = "LEVEL_POWERUPS";
  static constexpr std::array<int, 3> NUM_LEVEL_TO_UPGRADE = {6, 24, 32};
  static constexpr int MAXIMAL_LEVEL = 2;

  static int CurrentLevel();
  static bool ThisLevelComplete(int level) { return CurrentLevel() >= level; }
  static bool MaximalLevelComplete() { return CurrentLevel() >= MAXIMAL_LEVEL; }
  static bool UpgradeAfterLevelComplete(int level);
  static bool UpgradeToLevel(int level);
  static bool PowerupLearning(TypePowerup typePowerup) { return CurrentLevel() >= static_cast<int>(typePowerup); }
  static bool AvailableAnyPowerup() { return CurrentLevel() >= 0; }
  // "POWERUP_" + the type's name, e.g. "POWERUP_Battery".
  static std::string GetName(TypePowerup typePowerup);
};

}  // namespace Powerups
