#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "combat/powerups/Powerup.h"

namespace Powerups {

// How many pickup boxes a level drops, when, and of which kind. Boxes stay closed in a new game
// until a Normal level from 16 on is first started, which opens all five gun kinds.
class PowerupManagerData {
 public:
  static constexpr uint8_t DEFAULT_NUM_POWERUPS = 5;
  static constexpr std::array<Powerup::TypePowerup, 5> GUNS_POWERUPS = {
      Powerup::TypePowerup::GunNormal, Powerup::TypePowerup::GunThreeShort, Powerup::TypePowerup::GunThreeDifVectors,
      Powerup::TypePowerup::GunPowerball, Powerup::TypePowerup::GunForceField};

  // The most boxes that one play of the current level drops.
  static uint8_t MaximumCount();
  static uint8_t MaximumCount(const std::string& set, int level);
  // Seconds of play before box number `numPowerup` (from 1); 0 past the limit.
  static float GetTimeToNextPowerup(uint8_t numPowerup);
  static Powerup::TypePowerup GetTypePowerup(bool exceptionAdditionalHP);
  static void OpenTypePowerup(Powerup::TypePowerup typePowerup);
  static bool TypePowerupIsOpened(Powerup::TypePowerup typePowerup);
  static constexpr const char* OPEN_KEY = "OpenPowerupType_";
  static constexpr const char* PICKED_KEY = "ContainerPowerup_";

};

}  // namespace Powerups
