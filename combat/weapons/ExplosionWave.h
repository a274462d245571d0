#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "level/mower/ITurferPowerup.h"

class Shockwave;

namespace Powerups {

// The shock-wave consumable: on "ACTIVATE_EXPLOSION_WITH_WAVE" its blast goes off where the
// mower is; monsters and breakable obstacles it meets take 10, the bush laughs, the mower never
// pays. It rides on a child of the blast, with the blast's trigger.
class ExplosionWave : public engine::Component, public ITurferPowerup {
 public:
  static constexpr const char* ACTIVATE = "ACTIVATE_EXPLOSION_WITH_WAVE";
  static constexpr const char* TEMPLATE = "Powerups/ShockwaveTurfer";
  static constexpr float RADIUS = 3.0f;

  int8_t damage = 10;
  Shockwave* shockwave = nullptr;  // the blast on the parent when none is set

  void Init() override;
  void ActivateExplosion();

  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ExplosionWave() = default;
  ExplosionWave(const ExplosionWave& o) : engine::Component(o), damage(o.damage) {}
  BM_CLONEABLE(ExplosionWave)

 private:
  bool inited_ = false;
};

}  // namespace Powerups
