/*
 * Carries a shot through a reusable cycle: Init stores the shooter, muzzle and course, Activate
 * launches it, and a contact or the end of its life calls Boom. Boom freezes the shot and shows
 * the burst, after which Complete gives it back to the pool or hides it. The boomed flag separates
 * flight from burst, so one launch deals damage on one contact only. Ignores decides which
 * contacts count before any damage is dealt.
 */
#include "combat/hazards/Bullet.h"

#include <cmath>
#include <map>
#include <string>

#include "combat/hazards/HazardLooks.h"
#include "combat/weapons/CombatHits.h"
#include "combat/weapons/GunData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/ObjectsPool.h"
#include "level/flow/CameraController.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// What a shot hits rather than flies through when it is a trigger: everything else of that
// kind (zones, plates, pits, blasts, other shots) lies in the air or on the floor.
bool Target(const std::string& tag) {
  return tag == GEL::TURFER || tag == GEL::RIVAL || tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT ||
         tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT || tag == GEL::SHIT;
}

}  // namespace

void Bullet::Awake() {
  rBody = GetComponent<engine::Rigidbody>();
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  gameObject()->SetActive(false);
}

// For a shooter that fires from its own position: it serves as both owner and muzzle.
void Bullet::Init(engine::Transform& parent, const glm::vec3& vector, float speedBullet) {
  Init(parent, parent, vector, speedBullet);
}

// Both are held weakly, so a shot in flight copes with its shooter being destroyed. The shooter is
// kept apart from the muzzle because Ignores compares shooters.
void Bullet::Init(engine::Transform& parent, engine::Transform& shot, const glm::vec3& vector, float speedBullet) {
  parentTransf = parent.gameObject();
  shotTransform = shot.gameObject();
  directionVector = vector;
  speed = speedBullet;
}

// Undoes what the last Boom left behind (burst shown, body hidden, collider off), since a pooled
// shot is launched again. Init must come first.
void Bullet::Activate() {
  if (engine::GameObject* muzzle = shotTransform.get()) transform().setPosition(muzzle->transform().position());
  if (particles) particles->SetActive(false);
  gameObject()->SetActive(true);
  if (bodyBullet) bodyBullet->SetActive(true);
  if (boxCollider) boxCollider->setEnabled(true);
  // The direction is not normalised, so its length scales the speed: (1, 0, 0) at 18 covers 36
  // units in the default 2 s of life.
  if (rBody) rBody->setVelocity(directionVector * speed);
  // Looks along its way: yaw 0 is +x and 90 is -z.
  if (directionVector.x != 0 || directionVector.z != 0)
    transform().setEulerAngles(glm::vec3(0, glm::degrees(std::atan2(-directionVector.z, directionVector.x)), 0));
  boomed = false;
  StartRoutine(LifeTime());
}

engine::Routine Bullet::LifeTime() {
  co_await engine::WaitForSeconds(maxTimeLife);
  if (!boomed) Boom();
}

bool Bullet::Ignores(engine::Collider& other) const {
  const engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  const std::string& name = g.name();
  // The mower is exempt from the shared skip rule, so that rule can't make a shot pass through it.
  if (tag != GEL::TURFER && Data::GunData::SkipObjectCollide(tag, name)) return true;
  bool otherShooters = false;
  // A substring test, so a name that merely contains this shot's name matches too. Such an object
  // without a Bullet, or with the same shooter, is flown through.
  if (Has(name, gameObject()->name().c_str())) {
    const Bullet* b = g.GetComponent<Bullet>();
    if (!b || b->parentTransf.get() == parentTransf.get()) return true;
    otherShooters = true;
  }
  if (!killRival && tag == GEL::RIVAL) return true;
  if (tag == GEL::STONE || tag == GEL::DRIFTWOOD) return true;
  if (tag == GEL::SPRAY || Has(name, "WindCollider")) return true;
  // Shots that hurt monsters would otherwise burst on the boss that fired them, so each boss is
  // matched to its bullet by name.
  if (killRival) {
    const std::string& mine = gameObject()->name();
    if (Has(mine, BULLET_SPITTLE) && Has(name, GRASS_MOSTER_SPITTLE_BOSS)) return true;
    if (Has(mine, BULLET_CRAZY_MONSTER_BOSS) && Has(name, CRAZY_MONSTER_BOSS)) return true;
  }
  // Another shooter's bullet is a trigger too, but the two burst on each other.
  return other.isTrigger && !Target(tag) && !otherShooters;
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
  if (boomed || PauseGame::Paused() || !Game::PlayState()) return;
  if (Ignores(other)) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  // Monsters get this far only when killRival is set, because Ignores drops them otherwise.
  if (tag == GEL::TURFER || tag == GEL::RIVAL || tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    if (&g != gameObject()) DestroyObj(g);
  } else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(g, damage);
  } else if (tag == GEL::SHIT) {
    CombatHits::BurstDung(g);
  } else if (Bullet* shot = g.GetComponent<Bullet>(); shot && !shot->boomed) {
    shot->Boom();  // its own contact is not reported once this one's collider is off
  }
  Boom();
}

// The mower is looked for by component and pays in energy, while monsters lose health by damage.
// Whatever is left gets only the bush's laugh.
void Bullet::DestroyObj(engine::GameObject& subject) {
  if (Turfer* mower = subject.GetComponent<Turfer>()) {
    mower->crash(energyDamage);
    return;
  }
  if (killRival && subject.tag() == GEL::RIVAL) {
    CombatHits::HurtMonster(subject, damage, true);
    return;
  }
  CombatHits::MakeBushLaugh(subject);
}

void Bullet::Boom() {
  boomed = true;
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE_HALF);
  if (rBody) rBody->setVelocity(glm::vec3(0));
  if (particles) particles->SetActive(true);
  if (bodyBullet) bodyBullet->SetActive(false);
  if (boxCollider) boxCollider->setEnabled(false);
  // Ends LifeTime so it can't outlast the burst; it must come before Burst starts, or it would
  // stop that routine too.
  StopAllRoutines();
  StartRoutine(Burst());
}

engine::Routine Bullet::Burst() {
  co_await engine::WaitForSeconds(BURST_SECONDS);
  // A shot already hidden during the burst is not completed a second time.
  if (gameObject()->activeSelf()) Complete();
}

void Bullet::Complete() {
  if (particles) particles->SetActive(false);
  if (auto* pooled = GetComponent<ObjectAddedInPool>())
    pooled->destroy();
  else
    gameObject()->SetActive(false);
}

// Builds one template per name on first request. Map nodes don't move when others are added, so
// returned references stay valid, and the builder keeps its own copy of the name because the
// caller's pointer may not last.
const engine::Prefab& Bullet::Template(const char* name) {
  static std::map<std::string, engine::Prefab> templates;
  auto it = templates.find(name);
  if (it == templates.end()) {
    const std::string n = name;
    it = templates.emplace(n, engine::Prefab{n, [n](engine::GameObject& g) { HazardLooks::BuildBullet(g, n); }}).first;
  }
  return it->second;
}
