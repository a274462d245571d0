#pragma once
#include "foundation/PowerupsData.h"

namespace Powerups {

// The three consumables learned as a skill: each is used once per level through its button.
class PowerupsController {
 public:
  static constexpr const char* ACTIVATE = "ACTIVATE_POWERUP_ON_LEVEL_PowerupsController";
  static constexpr const char* BUY_EVENT = "BUY_EVENT_POWERUP_PowerupsController";

  static bool Available(PowerupsData::TypePowerup typePowerup);
  // False (nothing done) when the consumable is not learned.
  static bool UsePowerup(PowerupsData::TypePowerup typePowerup);
  // "Battery", "BlueForceField", "ShockWave".
  static const char* Name(PowerupsData::TypePowerup typePowerup);
};

}  // namespace Powerups
