/*
 * Bursts like its base shot, then launches pooled children around the burst point.
 */
#include "combat/weapons/BulletPowerballDroneGun.h"

#include "engine/core/GameObject.h"

// Waits until its last child has burst before going back to the pool.
void BulletPowerballDroneGun::Awake() {
  BullletDroneGun::Awake();
  if (!bulletExample) return;
  // Adds to the field itself: a child life of 3 and an own delay of 1 give 4 seconds.
  if (auto* child = bulletExample->GetComponent<BullletDroneGun>())
    delayToDisableBullet = child->maxTimeLife + delayToDisableBullet;
  // Creates one child per direction and hands each back, so the first burst can draw on the pool.
  for (size_t i = 0; i < VECTOR_SHOTS.size(); ++i) {
    engine::GameObject* b = pool.createObject(*bulletExample);
    if (auto* marker = b ? b->GetComponent<ObjectAddedInPool>() : nullptr) marker->destroy();
  }
}

void BulletPowerballDroneGun::Activate(const glm::vec3& position, const glm::vec3& vector, float speed,
                                       float speedAdditional) {
  speedAdditionalBullets = speedAdditional;
  BullletDroneGun::Activate(position, vector, speed);
}

void BulletPowerballDroneGun::Explode() {
  // The base's own check would end only the base call, and the children would launch again.
  if (exploded()) return;
  BullletDroneGun::Explode();
  if (!bulletExample) return;
  const glm::vec3 at = transform().position();
  for (const glm::vec3& v : VECTOR_SHOTS) {
    engine::GameObject* g = pool.createObject(*bulletExample);
    // At 18, the vector (0.5, 0, 0.5) has length 0.71 and flies at about 12.7.
    if (auto* child = g ? g->GetComponent<BullletDroneGun>() : nullptr) child->Activate(at + v, v, speedAdditionalBullets);
  }
}
