/*
 * Flies a missile from the moment it is shown until its single burst. OnEnable sets velocity,
 * facing and trail and starts the life timer; a trigger hit on a listed tag and the end of the
 * timer both lead to Explosion, where exploded_ lets only the first one through.
 */
#include "combat/weapons/StandartMissile.h"

#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "level/mower/Turfer.h"

void StandartMissile::Awake() { rBody_ = GetComponent<engine::Rigidbody>(); }

void StandartMissile::OnEnable() {
  if (exploded_) return;
  const glm::vec3 v = Turfer::GetVectorMoving() * speedMissile;
  if (rBody_) rBody_->setVelocity(v);
  FaceFlight(v);
  if (particlesTrail) particlesTrail->setEmit(true);
  life_ = StartRoutine(LifeEnd());
}

void StandartMissile::FaceFlight(const glm::vec3& v) {
  const float yaw = v.x > 0 ? 90.0f : v.x < 0 ? 270.0f : v.z < 0 ? 180.0f : 0.0f;
  transform().setEulerAngles(glm::vec3(0, yaw, 0));
}

engine::Routine StandartMissile::LifeEnd() {
  co_await engine::WaitForSeconds(maxTimeLife);
  // Cleared first because Explosion stops life_, which would otherwise be the very routine running
  // here.
  life_ = {};
  Explosion();
}

bool StandartMissile::BurstsOn(const std::string& tag) const {
  for (const char* t : {"Rival", "BulletDroneGun", "RivalGun", "Laser", "DestructibleDynamicalObj",
                        "DestructibleStaticObj", "NotDestructibleDynamicalObj", "Border"})
    if (tag == t) return true;
  return false;
}

void StandartMissile::OnTriggerEnter(engine::Collider& other) {
  if (!exploded_ && BurstsOn(other.gameObject()->tag())) Explosion();
}

// The blast outlives the missile: it moves to the missile's parent and stays there, spent.
void StandartMissile::Explosion() {
  if (exploded_) return;
  exploded_ = true;
  StopRoutine(life_);
  life_ = {};
  if (rBody_) rBody_->setVelocity(glm::vec3(0));
  if (particlesTrail) particlesTrail->setEmit(false);
  if (shockwave) {
    engine::Transform& t = shockwave->transform();
    // The world position is read before the change of parent and put back after it, so the blast
    // stays where the missile burst.
    const glm::vec3 at = t.position();
    t.SetParent(transform().parent());
    t.setPosition(at);
    shockwave->gameObject()->SetActive(true);
  }
  if (rocketBody) rocketBody->SetActive(false);
  // The blast needs 4 s, longer than the missile's remaining 3, so as a child it would be cut
  // short.
  engine::GameObject::Destroy(gameObject(), 3);
}
