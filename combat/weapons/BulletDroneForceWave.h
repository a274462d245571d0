#pragma once
#include "combat/weapons/BullletDroneGun.h"

// A piercing shot: it hurts every monster and breakable thing on its way and bursts only at an
// obstacle or at the end of its life.
class BulletDroneForceWave : public BullletDroneGun {
 public:
  BM_CLONEABLE(BulletDroneForceWave)
  void OnTriggerEnter(engine::Collider& other) override;
};
