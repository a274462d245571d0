#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

// A monster's blast: each showing swells a flash for a moment, lets its particles fly and hides
// the whole effect 1 s of game time later.
class ExplosionMobile : public engine::Component {
 public:
  static constexpr float LIFE_SECONDS = 1.0f;
  static constexpr float FLASH_SECONDS = 0.25f;

  engine::Transform* flash = nullptr;

  void OnEnable() override;
  void Update() override;
  BM_CLONEABLE(ExplosionMobile)

 private:
  engine::Routine HideLater();
  float age_ = 0;
};
