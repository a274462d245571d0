#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// The zone round an exploding monster: while the level is played it costs the mower at least a
// fifth of its tank on touch, takes 3 from breakable obstacles and bursts dung.
class RivalExplosionZone : public engine::Component {
 public:
  static constexpr float SIDE = 0.75f;
  static constexpr float MIN_ENERGY_DAMAGE = 0.2f;

  float delayToFiled = 1;
  int8_t numDamage = 3;
  float energyDamage = 0.2f;

  void activate(engine::GameObject& subject);

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  RivalExplosionZone() = default;
  RivalExplosionZone(const RivalExplosionZone& o)
      : engine::Component(o), numDamage(o.numDamage), energyDamage(o.energyDamage) {}
  BM_CLONEABLE(RivalExplosionZone)
};
