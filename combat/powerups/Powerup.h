#pragma once
#include <array>
#include <map>
#include <string>

namespace Powerups {

// The kinds of pickup boxes and the event each dispatches when the mower takes it.
class Powerup {
 public:
  enum class TypePowerup : int {
    ForceField = 0,
    BombDetonate = 1,
    AdditionalHP = 2,
    GunNormal = 3,
    GunThreeShort = 4,
    GunThreeDifVectors = 5,
    GunPowerball = 6,
    GunForceField = 7,
    None = 8,
  };

  static const std::map<TypePowerup, std::string>& EVENTS();
  static constexpr std::array<TypePowerup, 8> AllPowerups = {
      TypePowerup::ForceField,    TypePowerup::BombDetonate,       TypePowerup::AdditionalHP,
      TypePowerup::GunNormal,     TypePowerup::GunThreeShort,      TypePowerup::GunThreeDifVectors,
      TypePowerup::GunPowerball,  TypePowerup::GunForceField};

  // The enum's own name ("GunPowerball"), as stored keys spell it.
  static const char* Name(TypePowerup type);
  // The kind of a name, or None.
  static TypePowerup FromName(const std::string& name);
};

}  // namespace Powerups
