#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/Point.h"
#include "level/grid/IExplosionWavePart.h"

namespace engine {
class BoxCollider;
class ParticleEmitter;
}  // namespace engine

// One flame cell of a bomb's blast. Shown, it hurts what it touches for 0.2 s of game time (the
// mower through its crash rule, monsters and breakable obstacles 10) and stays a while after,
// harmless. A border, tree or hedge, or the edge of the lawn, puts it out with every segment
// further out on its ray.
class ExplosionWavePart : public engine::Component, public IExplosionWavePart {
 public:
  static constexpr float HURT_SECONDS = 0.2f;

  std::vector<ExplosionWavePart*> childs;  // further out on the same ray
  bool enableState = true;
  engine::BoxCollider* boxCollider = nullptr;
  engine::ParticleEmitter* additionalTrail = nullptr;
  int8_t damage = 10;
  float energyDamage = 0.2f;

  Modules::Point Point() const { return Modules::Point::GetPoint(transform()); }
  void DisableExplode();
  // From the blast's centre (the parent) to this segment, as a cell step.
  Modules::Point GetVectorImpulse() override;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ExplosionWavePart() = default;
  ExplosionWavePart(const ExplosionWavePart& o)
      : engine::Component(o), damage(o.damage), energyDamage(o.energyDamage) {}
  BM_CLONEABLE(ExplosionWavePart)

 private:
  engine::Routine HurtBriefly();
};
