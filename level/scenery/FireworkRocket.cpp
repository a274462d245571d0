/*
 * Flies one rocket from launch to burst. Launch gives it speed, sound and trail and starts
 * BurstLater, which waits and calls Explosion; that stops the rocket, frees the shockwave and
 * schedules the removal. Parts that are not set are skipped.
 */
#include "level/scenery/FireworkRocket.h"

#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "foundation/SoundOnEnable.h"

void FireworkRocket::Awake() {
  if (particlesTrail) particlesTrail->setEmit(false);
}

void FireworkRocket::Launch() {
  if (soundOnEnable) soundOnEnable->setEnabled(true);
  if (rBody)
    rBody->setVelocity(glm::vec3(engine::Random::Range(-maxDeviation, maxDeviation), speedMissile,
                                 engine::Random::Range(-maxDeviation, maxDeviation)));
  StartRoutine(BurstLater());
  if (particlesTrail) particlesTrail->setEmit(true);
}

engine::Routine FireworkRocket::BurstLater() {
  // With maxTimeLife 0.25 the wait is 0.167 to 0.25 s; at speed 12 that is 2 to 3 units of climb,
  // gravity aside.
  co_await engine::WaitForSeconds(engine::Random::Range(maxTimeLife / 1.5f, maxTimeLife));
  Explosion();
}

void FireworkRocket::Explosion() {
  if (rBody) rBody->setVelocity(glm::vec3(0));
  if (particlesTrail) particlesTrail->setEmit(false);
  if (shockwave) {
    // The burst outlives the rocket.
    shockwave->transform().SetParent(transform().parent(), true);
    shockwave->gameObject()->SetActive(true);
  }
  if (rocketBody) rocketBody->SetActive(false);
  // The body is hidden at once, but the trail is a child of this object, so its last sparks need
  // the object a little longer.
  engine::GameObject::Destroy(gameObject(), REMOVE_AFTER);
}
