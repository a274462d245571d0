#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class Shockwave;

// What a missile's or a strike's blast does to what it reaches: monsters and breakable things
// lose `damage`, the walking bush laughs. It rides on the blast's trigger.
class MissileBlast : public engine::Component {
 public:
  int8_t damage = 10;

  // A hidden blast of the given reach under parent, with its ring and this damage.
  static Shockwave* Create(engine::Transform* parent, float reach, int8_t damage = 10);

  void OnTriggerEnter(engine::Collider& other) override;
  MissileBlast() = default;
  MissileBlast(const MissileBlast& o) : engine::Component(o), damage(o.damage) {}
  BM_CLONEABLE(MissileBlast)
};
