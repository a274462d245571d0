#pragma once
#include "combat/weapons/StandartMissile.h"
#include "engine/core/Object.h"

// A homing missile: it climbs for a quarter second, then steers into the nearest monster, at
// most `speedRotation` degrees a physics step; it picks again when its target is gone.
class HomingMissile : public StandartMissile {
 public:
  float speedRotation = 8;
  float delayToStartHoming = 0.25f;
  bool homingEnable = false;
  engine::Weak<engine::GameObject> target;

  void FindTarget();
  void Explosion() override;

  void OnEnable() override;
  void FixedUpdate() override;

 protected:
  bool BurstsOn(const std::string& tag) const override;

 private:
  engine::Routine StartHoming();
};
