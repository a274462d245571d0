#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Rigidbody;
}  // namespace engine
class Shockwave;

// A straight missile: shown, it flies along the mower's heading of that moment and bursts on
// what it meets (a monster, a shot, a laser, a breakable thing, a border) or after its life.
class StandartMissile : public engine::Component {
 public:
  float speedMissile = 12;
  float maxTimeLife = 5;
  Shockwave* shockwave = nullptr;
  engine::GameObject* rocketBody = nullptr;
  engine::ParticleEmitter* particlesTrail = nullptr;

  virtual void Explosion();
  bool exploded() const { return exploded_; }

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // Faces the flight: yaw 90 along +x, 270 along -x, 180 along -z, else 0.
  void FaceFlight(const glm::vec3& velocity);
  virtual bool BurstsOn(const std::string& tag) const;
  engine::Rigidbody* rBody_ = nullptr;
  engine::RoutineHandle life_;

 private:
  engine::Routine LifeEnd();
  bool exploded_ = false;
};
