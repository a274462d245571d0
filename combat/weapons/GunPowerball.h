#pragma once
#include "combat/weapons/GunTrippleShot.h"

// Fires power balls, each bursting into twelve plain bullets.
class GunPowerball : public GunTrippleShot {
 public:
  uint8_t speedAdditionalBullets = 18;

 protected:
  void ActivateBullet() override;
};
