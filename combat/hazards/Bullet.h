#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class GameObject;
class Rigidbody;
class Transform;
struct Prefab;
}  // namespace engine

// An enemy shot: flies straight from its muzzle, bursts on the first thing that counts (the
// mower pays through its crash rule), shows its burst for 1 s and goes back to the pool. It flies
// through its shooter's other bullets, stones, driftwood, sprays and wind.
class Bullet : public engine::Component {
 public:
  static constexpr const char* GRASS_MOSTER_SPITTLE_BOSS = "GrassMosterSpittleBoss";
  static constexpr const char* BULLET_SPITTLE = "BulletSpittle";
  static constexpr const char* CRAZY_MONSTER_BOSS = "GrassCrazyMonsterBoss";
  static constexpr const char* BULLET_CRAZY_MONSTER_BOSS = "BulletCrazyMonsterBoss";
  static constexpr const char* BULLET_MONORAIL_GUN = "BulletMonorailgun";
  static constexpr float SIZE = 0.3f;
  static constexpr float HEIGHT = 0.4f;  // of the shot above its muzzle
  static constexpr float BURST_SECONDS = 1.0f;

  int8_t damage = 1;
  engine::GameObject* bodyBullet = nullptr;
  engine::GameObject* particles = nullptr;
  glm::vec3 directionVector{1, 0, 0};
  float speed = 18;
  engine::Rigidbody* rBody = nullptr;
  engine::BoxCollider* boxCollider = nullptr;
  float maxTimeLife = 2;
  bool killRival = false;
  engine::Weak<engine::GameObject> parentTransf;  // the shooter
  engine::Weak<engine::GameObject> shotTransform;  // the muzzle
  float energyDamage = 0.2f;
  bool boomed = false;

  void Init(engine::Transform& parent, const glm::vec3& vector, float speedBullet);
  void Init(engine::Transform& parent, engine::Transform& shot, const glm::vec3& vector, float speedBullet);
  void Activate();
  void Boom();
  void DestroyObj(engine::GameObject& subject);
  void Complete();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The pool's template of a shot with its look: a glowing ball of the colour, its burst, its
  // body and trigger. Names as above, so a boss's own bullets pass through it.
  static const engine::Prefab& Template(const char* name);

  Bullet() = default;
  Bullet(const Bullet& o)
      : engine::Component(o), damage(o.damage), speed(o.speed), maxTimeLife(o.maxTimeLife), killRival(o.killRival),
        energyDamage(o.energyDamage) {}
  BM_CLONEABLE(Bullet)

 private:
  bool Ignores(engine::Collider& other) const;
  engine::Routine LifeTime();
  engine::Routine Burst();
};
