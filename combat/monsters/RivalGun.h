#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class BoxCollider;
class ParticleEmitter;
class Transform;
}  // namespace engine

// A spitting monster's spit zone, a trigger stretched ahead of it along its facing (local +x).
// The mower entering it is spat at (0.2 of its tank through its crash rule), the walking bush
// laughs, another monster in play turns back and a breakable obstacle is destroyed. Contact
// points in the zone (the near faces of walls and crates) cut it short, and whoever enters
// behind one is left alone.
class RivalGun : public engine::Component {
 public:
  static constexpr float WIDTH = 1.0f;
  static constexpr float DEFAULT_REACH = 4.0f;

  engine::ParticleEmitter* particles = nullptr;
  engine::Transform* firePoint = nullptr;
  float delayToFiled = 1;
  engine::Transform* bodyGun = nullptr;  // the visible stripe, scaled along x
  engine::Transform* monster = nullptr;
  engine::Transform* defaultPoitEndGun = nullptr;
  // The contact points now in the zone: their objects and where their face is.
  struct Obstacle {
    engine::Weak<engine::GameObject> object;
    glm::vec3 point;
  };
  std::vector<Obstacle> obstacles;
  engine::AudioSource* audioSource = nullptr;
  bool updatingGunToObstacles = false;
  float energyDamage = 0.2f;
  int spits = 0;     // spit animations played
  int measures = 0;  // times the zone was measured against its contact points

  void activateGun(engine::Transform& subject);
  void activate(engine::Transform& subject);
  void addObstacle(engine::GameObject& obstacle, const glm::vec3& point);
  void removeObstacle(engine::GameObject& obstacle);
  void UpdateGunLength(const glm::vec3& pointContact);
  void UpdateGunLengthWithMinDist();
  void animate();
  float length() const { return length_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  RivalGun() = default;
  RivalGun(const RivalGun& o) : engine::Component(o), energyDamage(o.energyDamage) {}
  BM_CLONEABLE(RivalGun)

 private:
  engine::Routine UpdateGunToObstacles();
  engine::Routine disableEmit();
  float length_ = DEFAULT_REACH;
  engine::BoxCollider* zone_ = nullptr;
};
