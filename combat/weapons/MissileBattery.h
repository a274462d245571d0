#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class StandartMissile;

// The missiles of a missile ability, made hidden once at the level's start and sent off one
// after another, 0.3 s of real time apart, so slow motion does not slow the salvo.
class MissileBattery : public engine::Component {
 public:
  enum class Kind { Standart, Homing, Fireworks };
  static constexpr const char* MISSILES = "Characters/Drone/Guns/HomingMissile";
  static constexpr const char* FIREWORKS = "Characters/Drone/Guns/HomingMissileFirework";
  static constexpr float DELAY = 0.3f;
  static constexpr float SIDE = 0.2f;

  // Each goes 3 s after its burst: a later use skips what is gone.
  std::vector<engine::Weak<StandartMissile>> missiles;

  void InitMissiles(Kind kind);
  void Fire();
  Kind kind() const { return kind_; }

 private:
  engine::Routine Launch();
  Kind kind_ = Kind::Standart;
};
