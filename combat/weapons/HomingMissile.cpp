/*
 * Sends a missile straight up, then steers it to a rival until it bursts. OnEnable starts two
 * routines: one picks a target after delayToStartHoming, the other ends the flight after
 * maxTimeLife. Once homingEnable is set, FixedUpdate turns the missile by a limited angle each
 * step and searches again when the target is lost.
 */
#include "combat/weapons/HomingMissile.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "foundation/GameElementsList.h"

namespace {
// The turn that points +z along `d`.
glm::quat Facing(const glm::vec3& d) {
  const float yaw = std::atan2(d.x, d.z);
  // Expects a unit vector. Pitch is negated because a positive turn about x tips +z down: (0, 1,
  // 0) gives yaw 0 and pitch -90 degrees. The clamp keeps a rounding error past 1 from making asin
  // return NaN.
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f));
  return glm::quat(glm::vec3(0, yaw, 0)) * glm::quat(glm::vec3(pitch, 0, 0));
}
}  // namespace

void HomingMissile::OnEnable() {
  if (exploded()) return;
  homingEnable = false;
  transform().setRotation(Facing(glm::vec3(0, 1, 0)));
  if (rBody_) rBody_->setVelocity(glm::vec3(0, speedMissile, 0));
  if (particlesTrail) particlesTrail->setEmit(true);
  StartRoutine(StartHoming());
  // A timer left from an earlier enable would burst this flight too soon.
  StopRoutine(life_);
  life_ = StartRoutine([](HomingMissile* m) -> engine::Routine {
    co_await engine::WaitForSeconds(m->maxTimeLife);
    m->Explosion();
  }(this));
}

engine::Routine HomingMissile::StartHoming() {
  co_await engine::WaitForSeconds(delayToStartHoming);
  FindTarget();
}

// The nearest active monster in a straight line; the first found wins a tie. None: it bursts.
void HomingMissile::FindTarget() {
  homingEnable = false;
  std::vector<engine::GameObject*> rivals = engine::GameObject::FindGameObjectsWithTag(GameElementsList::RIVAL);
  if (rivals.empty()) {
    Explosion();
    return;
  }
  const glm::vec3 at = transform().position();
  float best = 0;
  engine::GameObject* pick = nullptr;
  for (engine::GameObject* r : rivals) {
    if (!r->activeInHierarchy()) continue;
    const glm::vec3 d = r->transform().position() - at;
    const float d2 = glm::dot(d, d);
    if (!pick || d2 < best) {
      pick = r;
      best = d2;
    }
  }
  if (pick) target = pick;
  homingEnable = true;
}

void HomingMissile::FixedUpdate() {
  if (!homingEnable || exploded()) return;
  engine::GameObject* t = target.get();
  if (!t || !t->activeInHierarchy()) {
    FindTarget();
    return;
  }
  // Uses the heading from before this step's turn, so the course follows the rotation one step
  // behind.
  if (rBody_) rBody_->setVelocity(transform().forward() * speedMissile);
  const glm::vec3 to = t->transform().position() + glm::vec3(0, 0.3f, 0) - transform().position();
  // Too close to give a direction: normalizing a vector near zero is not reliable, so the heading
  // stays.
  if (glm::dot(to, to) < 1e-6f) return;
  const glm::quat from = transform().rotation(), want = Facing(glm::normalize(to));
  const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * want)));
  // Share of the whole turn allowed in this step: with speedRotation 8 and a rival 40 degrees off,
  // 8 / 40 = 0.2. An angle of zero takes the first branch and is never divided by.
  const float share = angle <= speedRotation ? 1.0f : speedRotation / angle;
  transform().setRotation(glm::slerp(from, want, share));
}

bool HomingMissile::BurstsOn(const std::string& tag) const {
  for (const char* t :
       {"Rival", "BulletDroneGun", "RivalGun", "Laser", "DestructibleDynamicalObj", "DestructibleStaticObj"})
    if (tag == t) return true;
  return false;
}

void HomingMissile::Explosion() {
  homingEnable = false;
  StandartMissile::Explosion();
}
