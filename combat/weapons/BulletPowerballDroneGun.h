#pragma once
#include <array>

#include "combat/weapons/BullletDroneGun.h"
#include "foundation/ObjectsPool.h"

// A power ball: a shot that bursts into twelve plain shots, the axis ones fastest.
class BulletPowerballDroneGun : public BullletDroneGun {
 public:
  BM_CLONEABLE(BulletPowerballDroneGun)
  BulletPowerballDroneGun() = default;
  BulletPowerballDroneGun(const BulletPowerballDroneGun& o) : BullletDroneGun(o), bulletExample(o.bulletExample) {}

  // Not unit vectors: a child's speed is the factor times its vector's length.
  static constexpr std::array<glm::vec3, 12> VECTOR_SHOTS = {
      glm::vec3(0, 0, -1),      glm::vec3(0, 0, 1),        glm::vec3(-1, 0, 0),       glm::vec3(1, 0, 0),
      glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f),
      glm::vec3(-0.25f, 0, -0.25f), glm::vec3(0.25f, 0, -0.25f), glm::vec3(-0.25f, 0, 0.25f),
      glm::vec3(0.25f, 0, 0.25f)};

  engine::GameObject* bulletExample = nullptr;  // the child's template
  float speedAdditionalBullets = 18;

  void Activate(const glm::vec3& position, const glm::vec3& vector, float speed, float speedAdditional);
  void Explode() override;
  void Awake() override;

 private:
  ObjectsPool pool;
};
