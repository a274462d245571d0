/*
 * Translates a pickup kind into its event and its name, and a name back into its kind. Name holds
 * the only list of spellings: FromName compares against it, so the two directions cannot drift
 * apart.
 */
#include "combat/powerups/Powerup.h"

#include "combat/powerups/PowerupEvents.h"

namespace Powerups {

// The map is built on the first call and shared after that. AdditionalHP and None have no entry,
// so callers must look a kind up with find and accept a miss.
const std::map<Powerup::TypePowerup, std::string>& Powerup::EVENTS() {
  namespace E = PowerupEvents;
  static const std::map<TypePowerup, std::string> events = {
      {TypePowerup::ForceField, E::ACTIVATE_FORCE_FIELD},
      {TypePowerup::BombDetonate, E::ACTIVATE_BOMB_DETONATE},
      {TypePowerup::GunNormal, E::GUN_NORMAL},
      {TypePowerup::GunThreeShort, E::GUN_THREE_SHOOTS},
      {TypePowerup::GunThreeDifVectors, E::GUN_THREE_DIFFERENT_VECTORS},
      {TypePowerup::GunPowerball, E::GUN_POWERBALL},
      {TypePowerup::GunForceField, E::GUN_FORCE_FIELD},
  };
  return events;
}

const char* Powerup::Name(TypePowerup type) {
  switch (type) {
    case TypePowerup::ForceField: return "ForceField";
    case TypePowerup::BombDetonate: return "BombDetonate";
    case TypePowerup::AdditionalHP: return "AdditionalHP";
    case TypePowerup::GunNormal: return "GunNormal";
    case TypePowerup::GunThreeShort: return "GunThreeShort";
    case TypePowerup::GunThreeDifVectors: return "GunThreeDifVectors";
    case TypePowerup::GunPowerball: return "GunPowerball";
    case TypePowerup::GunForceField: return "GunForceField";
    // A value outside the enum also leaves the switch and reads as "None".
    case TypePowerup::None: break;
  }
  return "None";
}

Powerup::TypePowerup Powerup::FromName(const std::string& name) {
  // Only kinds listed in AllPowerups can be found, and the match is exact: "gunnormal" gives None.
  for (TypePowerup t : AllPowerups)
    if (name == Name(t)) return t;
  return TypePowerup::None;
}

}  // namespace Powerups
