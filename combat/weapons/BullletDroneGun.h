#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// A drone shot: it flies straight at a real-time speed, hurts the monster or breakable thing it
// meets, bursts and goes back to its pool a second later.
class BullletDroneGun : public engine::Component {
 public:
  BM_CLONEABLE(BullletDroneGun)
  BullletDroneGun() = default;
  // Settings only: a copy finds its own parts as it wakes.
  BullletDroneGun(const BullletDroneGun& o)
      : engine::Component(o), damage(o.damage), maxTimeLife(o.maxTimeLife), delayToDisableBullet(o.delayToDisableBullet) {}

  static constexpr const char* BODY = "Body";
  static constexpr const char* EXPLOSION = "Explosion";
  static constexpr const char* TAG = "BulletDroneGun";
  static constexpr const char* BURST_SOUND = "boxHit";

  int8_t damage = 1;
  float maxTimeLife = 5;           // game seconds
  float delayToDisableBullet = 1;  // game seconds from the burst back to the pool

  void Activate(const glm::vec3& position, const glm::vec3& vector, float speed);
  virtual void Explode();
  float GetMaxTimeLife() const { return maxTimeLife; }
  bool exploded() const { return exploded_; }
  const glm::vec3& curVelocity() const { return curVelocity_; }

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // What the shot passes through whatever it is.
  static bool PassesThrough(const engine::GameObject& other);
  // Hurts what it met; false when the shot should not burst (a monster already gone).
  bool Hit(engine::GameObject& other);
  engine::GameObject* body_ = nullptr;
  engine::GameObject* explosion_ = nullptr;

 private:
  engine::Routine LifeEnd();
  engine::Routine ColliderOn();
  engine::Routine DisableBullet();
  engine::Rigidbody* rBody_ = nullptr;
  engine::BoxCollider* boxCollider_ = nullptr;
  engine::AudioSource* audioSource_ = nullptr;
  glm::vec3 curVelocity_{0};
  bool exploded_ = false;
  engine::RoutineHandle life_;
};
