#pragma once

// The mower's special ability, one per catalogue row. The ability component
// (`TurferAddiotionalSettings`) names this type as its nested `TypeAdditionalSettings`;
// it lives here so the catalogue can name abilities without the combat code.
enum class TypeAdditionalSettings : int {
  none = 0,
  fromMud = 1,
  accelerate = 2,
  superhero = 3,
  airAttackRocket = 4,
  airAttackLightingBlue = 5,
  airAttackLightingRed = 6,
  airAttackMeteor = 7,
  bombWithDetonate = 8,
  shit = 9,
  hommingMissile = 10,
  electricity = 11,
  bombWithTimer = 12,
  timeFreeze = 13,
  bigBadaBoom = 14,
  standartMissile = 15,
  pucks = 16,
  fireworks = 17,
};

inline constexpr int kTypeAdditionalSettingsCount = 18;
