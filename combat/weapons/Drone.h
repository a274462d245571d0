#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class IGun;

// The mower's hover drone: hidden until a gun box arms it, then it rides a unit over the mower
// with the box's gun for the rest of the level; a new box swaps the gun.
class Drone : public engine::Component {
 public:
  static constexpr float HEIGHT = 1;

  IGun* gun() const { return gun_; }

  void armNormal();
  void armThreeShots();
  void armThreeDifferentVectors();
  void armPowerball();
  void armForceField();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The drone over the level's mower, hidden.
  static Drone* Build(engine::GameObject& mower);

 private:
  template <class Gun>
  Gun* Arm(const char* name, engine::GameObject* bullet);
  engine::GameObject* templates_ = nullptr;
  IGun* gun_ = nullptr;
  float time_ = 0;
};
