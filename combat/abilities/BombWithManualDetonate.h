#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The detonator ability's bomb: placed on the mower's cell by one press of the ability, set off
// by the next.
class BombWithManualDetonate : public engine::Component {
 public:
  static constexpr float REMOVE_AFTER = 3;  // game seconds after the blast

  engine::GameObject* body = nullptr;
  engine::GameObject* explosion = nullptr;

  void Activate();

  void OnEnable() override;
  void OnDisable() override;

  // A hidden red bomb with an antenna and its blast.
  static BombWithManualDetonate* Build();

 private:
  engine::Routine Explode();
  bool listening_ = false;
  bool exploded_ = false;
};
