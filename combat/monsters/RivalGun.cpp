/*
 * Spits at what enters a box in front of the monster and shortens that box at walls.
 * OnTriggerEnter sends targets to activateGun, which checks that no wall is nearer and then lets
 * activate do the harm; walls go into obstacles, and the nearest one sets the length of both the
 * zone and the visible spit. Every change to the list must be followed by
 * UpdateGunLengthWithMinDist, or the box keeps its old length. While a target is blocked, a
 * routine measures again every tenth of a second.
 */
#include "combat/monsters/RivalGun.h"

#include <algorithm>
#include <cmath>

#include "combat/monsters/Rival.h"
#include "combat/weapons/CombatHits.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Solids whose near face cuts the spit short, as a contact point would.
bool Wall(const engine::GameObject& g) {
  const std::string& tag = g.tag();
  return tag == GEL::LASER_CONTACT_POINT || tag == GEL::BORDER_ELEMENT || tag == GEL::TREE || tag == GEL::HEDGE ||
         g.name().starts_with("Box");
}

}  // namespace

void RivalGun::Awake() {
  gameObject()->setName(GEL::RIVAL_GUN);
  zone_ = GetComponent<engine::BoxCollider>();
}

// OnDisable emptied the list, so the zone starts again at its default length until walls are met.
void RivalGun::OnEnable() { UpdateGunLengthWithMinDist(); }

void RivalGun::OnDisable() {
  obstacles.clear();
  // Also ends the measuring loop and lets a later blocked spit start a new one.
  updatingGunToObstacles = false;
}

void RivalGun::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::TURFER || tag == GEL::RIVAL || tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    // The zone lies against its own monster, which must not be its target.
    if (monster && &g == monster->gameObject()) return;
    activateGun(g.transform());
  } else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    // The damage equals the hit points the obstacle reports, so one contact takes them all.
    if (auto* d = g.GetComponent<DestructibleStaticObj>()) d->Damage(d->GetNumHitPoints());
  } else if (!other.isTrigger && Wall(g)) {
    // A contact point on the face toward the monster: half a cell nearer than a solid's centre.
    const glm::vec3 from = monster ? monster->position() : transform().position();
    glm::vec3 at = g.transform().position();
    if (tag != GEL::LASER_CONTACT_POINT) {
      const float d = Flat(from, at);
      // A wall centred 3 away gives a point 2.5 away on the same line. At 0.5 or nearer the centre
      // is kept, which avoids a zero or negative factor and a division by zero.
      if (d > 0.5f) at = from + (at - from) * ((d - 0.5f) / d);
    }
    addObstacle(g, at);
  }
}

void RivalGun::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& g = *other.gameObject();
  if (g.tag() == GEL::TURFER) {
    // The routine sees this when it next wakes, measures once more and ends.
    updatingGunToObstacles = false;
  } else if (!other.isTrigger && Wall(g)) {
    removeObstacle(g);
  }
}

void RivalGun::addObstacle(engine::GameObject& obstacle, const glm::vec3& point) {
  // An object is listed once, with the point from its first contact, even if several of its
  // colliders enter.
  for (const Obstacle& o : obstacles)
    if (o.object.get() == &obstacle) return;
  obstacles.push_back({&obstacle, point});
  UpdateGunLength(point);
  // The nearest wall has the last word, so a new wall behind another does not lengthen the spit.
  UpdateGunLengthWithMinDist();
}

void RivalGun::removeObstacle(engine::GameObject& obstacle) {
  // Entries whose object no longer exists go as well, since they can match no exit.
  std::erase_if(obstacles, [&](const Obstacle& o) { return o.object.get() == &obstacle || !o.object; });
  UpdateGunLengthWithMinDist();
}

void RivalGun::activateGun(engine::Transform& subject) {
  if (obstacles.empty()) {
    activate(subject);
    return;
  }
  const glm::vec3 from = firePoint ? firePoint->position() : transform().position();
  // Distances are flat, height ignored, and measured from the fire point. With walls at 2.5 and 4,
  // a target at 3 is blocked and one at 2.5 is hit.
  const float d = Flat(from, subject.position());
  float m = 1000000;
  for (const Obstacle& o : obstacles) m = std::min(m, Flat(from, o.point));
  if (d <= m) {
    activate(subject);
    return;
  }
  // Behind a wall: no spit; the zone is measured again until the mower leaves. One routine at a
  // time, however often the spit is blocked.
  if (!updatingGunToObstacles) StartRoutine(UpdateGunToObstacles());
}

void RivalGun::activate(engine::Transform& subject) {
  engine::GameObject& g = *subject.gameObject();
  if (Turfer* mower = g.GetComponent<Turfer>()) {
    mower->crash(energyDamage);
    animate();
  } else if (g.tag() == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::MakeBushLaugh(g);
    animate();
  } else if (Rival* r = g.GetComponent<Rival>()) {
    // In play, monsters do not kill each other with the spit: the one hit just turns back, without
    // animation or sound.
    if (r->useInGame) {
      r->goToLastPoint();
    } else {
      // Damage equal to its health leaves exactly 0, so it dies at once unless its gun immunity is
      // still on.
      r->Damage(r->numHealth, true);
      animate();
    }
  }
}

void RivalGun::UpdateGunLength(const glm::vec3& pointContact) {
  const glm::vec3 from = monster ? monster->position() : transform().position();
  // A contact 2.5 away gives a length of 2.0 and a centre at 1.5, so the box runs from 0.5 to 2.5.
  // The floor of 0.05 keeps the size above zero when a wall is right against the monster.
  length_ = std::max(Flat(from, pointContact) - 0.5f, 0.05f);
  // The zone starts at the monster's front (half a cell ahead) and runs to the contact point.
  const glm::vec3 centre(0.5f + length_ * 0.5f, 0.3f, 0);
  if (zone_) {
    zone_->size = glm::vec3(length_, 0.6f, WIDTH);
    zone_->center = centre;
  }
  if (bodyGun) {
    bodyGun->setLocalScale(glm::vec3(length_, 1, 1));
    bodyGun->setLocalPosition(glm::vec3(centre.x, bodyGun->localPosition().y, 0));
  }
}

void RivalGun::UpdateGunLengthWithMinDist() {
  ++measures;
  // Walls that were destroyed or switched off are dropped here, without waiting for an exit. This
  // has to precede the search, since nearest points into the list and erasing would move its
  // entries.
  std::erase_if(obstacles, [](const Obstacle& o) { return !o.object || !o.object->activeInHierarchy(); });
  const glm::vec3 from = monster ? monster->position() : transform().position();
  const Obstacle* nearest = nullptr;
  float m = 1000000;
  for (const Obstacle& o : obstacles) {
    const float d = Flat(from, o.point);
    if (d < m) {
      m = d;
      nearest = &o;
    }
  }
  if (nearest)
    UpdateGunLength(nearest->point);
  else if (defaultPoitEndGun)
    UpdateGunLength(defaultPoitEndGun->position());
}

engine::Routine RivalGun::UpdateGunToObstacles() {
  updatingGunToObstacles = true;
  while (updatingGunToObstacles) {
    co_await engine::WaitRealSeconds(0.1);
    UpdateGunLengthWithMinDist();
  }
}

void RivalGun::animate() {
  ++spits;
  if (particles) {
    particles->Emit(12);
    particles->setEmit(true);
    // Twelve particles come at once, then emission runs on until the routine stops it after 0.15
    // s.
    StartRoutine(disableEmit());
  }
  if (audioSource) {
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}

engine::Routine RivalGun::disableEmit() {
  co_await engine::WaitRealSeconds(0.15);
  // Checked again, because the emitter may have been unset during the wait.
  if (particles) particles->setEmit(false);
}
