/*
 * Runs a monster's life from hit to return. Awake makes the blast and the respawn marker as
 * siblings; Damage lowers health and at zero hands over to boomRival, which two events also call
 * directly. boomRival shows the blast, starts the marker's count and registers the kill. The
 * marker later switches the monster on again, and OnEnable refills its health. Whether it is dead
 * is stored in the marker alone, so nearly every step asks dead() first.
 */
#include "combat/monsters/Rival.h"

#include "combat/monsters/RespawnTimer.h"
#include "combat/walkers/AnimalWalking.h"
#include "engine/core/GameObject.h"
#include "engine/render/Particles.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/resources/Resources.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/grid/GrassController.h"
#include "level/hud/HealthIndicator.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

namespace {

bool StarsCompleted() { return GameControllers::GrassController::StarsCompleted(); }

// A missing prefab gives a warning and null, so a monster can lack its blast or marker; the users
// of both check for that.
engine::GameObject* Made(const char* path, engine::Transform* parent) {
  const engine::Prefab* p = engine::Resources::HasPrefab(path) ? engine::Resources::LoadPrefab(path) : nullptr;
  if (!p) {
    engine::Log::Warning(std::string("no ") + path + " for a monster");
    return nullptr;
  }
  return engine::GameObject::Instantiate(*p, parent);
}

}  // namespace

bool Rival::IsBossName(const std::string& n) {
  return n == "GrassMosterSpittleBoss" || n == "GrassMosterFastBossGold" || n == "GrassMosterBoxerBig" ||
         n == "GrassMonsterBig" || n == "GrassCrazyMonsterBoss";
}

bool Rival::isBoss() const { return IsBossName(gameObject()->name()); }

// Without a marker a monster never counts as dead, even while it is switched off.
bool Rival::dead() const { return respawnTimer && respawnTimer->enableState(); }

void Rival::Awake() {
  // The starting health becomes the full health restored at each return, so numHealth must be set
  // before Awake.
  maxHealth = numHealth;
  // The blast and the ghost stand beside the monster: they show while it is switched off.
  engine::Transform* beside = transform().parent();
  explosion = Made(EXPLOSION_PATH, beside);
  if (engine::GameObject* g = Made(RespawnTimer::PATH, beside)) {
    respawnTimer = g->GetComponent<RespawnTimer>();
    g->setName(gameObject()->name() + " RespawnTimer");
    if (respawnTimer) {
      respawnTimer->usedInGame = useInGame;
      respawnTimer->notRespawned = notRespawned;
      if (pointReincarnation) respawnTimer->pointReinc = pointReincarnation;
      // The ghost is chosen by the monster's own name, so the name has to be final by now.
      respawnTimer->InitTimeToResp(timeToRespawn, gameObject()->name());
    }
    g->SetActive(false);
  }
  animalWalking = GetComponent<AnimalWalking>();
  EventManager::AddEventListener(ATOMIC_BOMB_BOOM, {this, &Rival::boomRival});
  EventManager::AddEventListener(GameEvents::DESTOROY_MONSTER_3STARS, {this, &Rival::boomRival});
  listening_ = true;
}

void Rival::OnDestroy() {
  // A monster whose Awake never ran has no listeners to remove.
  if (!listening_) return;
  EventManager::RemoveEventListener(ATOMIC_BOMB_BOOM, {this, &Rival::boomRival});
  EventManager::RemoveEventListener(GameEvents::DESTOROY_MONSTER_3STARS, {this, &Rival::boomRival});
}

void Rival::Start() {
  if (explosion) explosion->SetActive(false);
  if (!useInGame) return;
  type = GEL::RIVAL;
  init();
}

void Rival::OnEnable() {
  // Switching the monster on during its wait is undone here; only the marker, which clears its
  // flag first, gets past this.
  if (dead()) {
    gameObject()->SetActive(false);
    return;
  }
  if (explosion) explosion->SetActive(false);
  // The first enabling keeps the health as set; each later one is a return and refills it. A
  // monster of 3 that died at 0 comes back with 3.
  if (firstEnable)
    firstEnable = false;
  else
    numHealth = maxHealth;
  // A monster killed by another's gun returns with the immunity still set, and so has half a
  // second before such a gun can hurt it again.
  if (immunityFromGunRival) StartRoutine(ImmunityEnds());
}

engine::Routine Rival::ImmunityEnds() {
  co_await engine::WaitForSeconds(0.5);
  disableImmunityGun();
}

void Rival::Damage(int8_t damage, bool fromGunRival) {
  if (dead()) return;
  if (fromGunRival) {
    // The first gun hit sets the immunity and still does its damage; further gun hits are ignored
    // until the flag is cleared. Other damage is not held back by it.
    if (immunityFromGunRival) return;
    immunityFromGunRival = true;
  }
  // Health may go below zero: 3 less RAM_DAMAGE of 9 gives -6, which kills just as 0 does. The
  // result must fit in int8_t.
  numHealth = static_cast<int8_t>(numHealth - damage);
  if (numHealth > 0) {
    ShowHealth();
    return;
  }
  gameObject()->SetActive(false);
  boomRival();
}

void Rival::boomRival() {
  // Keeps a bomb event or a second hit from restarting the blast and the count, or scoring the
  // same death twice.
  if (dead()) return;
  if (healthGUI) healthGUI->ResetVisualPart();
  // The blast comes before the count, because startTimeToRespawn may move the monster to its
  // return point and explode reads the position where it died.
  if (!StarsCompleted()) explode();
  if (respawnTimer)
    respawnTimer->startTimeToRespawn(gameObject());
  else
    gameObject()->SetActive(false);
  EventManager::DispatchEvent(DISABLE_MODE_BOMB_AFTER_BOOM);
  // Deaths outside play or after the stars are completed still end bomb mode above, but earn no
  // achievement and leave LastTimeKill as it was.
  if (!Game::PlayState() || StarsCompleted()) return;
  const float now = engine::Time::time();
  // LastTimeKill is shared by all monsters and moves with every counted kill, so kills at 10.0,
  // 10.6 and 11.2 register two doubles. Its start of -10 keeps a first kill at time 0 from being
  // one.
  if (now - LastTimeKill < 1) AchievementsGame::AchievementsManager::RegisterAction("DOUBLE_KILL");
  LastTimeKill = now;
  AchievementsGame::AchievementsManager::RegisterAction("DESTROYER");
}

void Rival::ShowHealth() {
  if (healthGUI) healthGUI->ShowHealth(numHealth, maxHealth);
}

void Rival::explode() {
  if (!explosion) return;
  const glm::vec3 p = transform().position();
  // Only x and z follow the monster; the blast keeps its own height.
  explosion->transform().setPosition(glm::vec3(p.x, explosion->transform().position().y, p.z));
  explosion->SetActive(false);  // a blast still showing starts again
  // Particles left from an earlier burst (or from its making, where it stood before) would
  // come back to life with it.
  for (engine::ParticleEmitter* e : explosion->GetComponentsInChildren<engine::ParticleEmitter>(true))
    e->simulation.Clear();
  explosion->SetActive(true);
}

void Rival::goToLastPoint() {
  if (animalWalking) animalWalking->goToLastPoint();
}

float Rival::getVelocity() const { return animalWalking ? animalWalking->velocityWalk : 0; }
void Rival::pauseMoving() {
  if (animalWalking) animalWalking->pause();
}
void Rival::continiueMoving() {
  if (animalWalking) animalWalking->continiueMoving();
}

// ---- contacts ----

// A monster meets what it runs into by its own sensor, and knows the others by their bodies:
// a sensor met by a sensor is no bump.
void Rival::OnTriggerEnter(engine::Collider& other) {
  if (!other.isTrigger) Bumped(*other.gameObject());
}

void Rival::OnCollisionEnter(const engine::Collision& c) {
  if (c.gameObject) Bumped(*c.gameObject);
}

// Other monsters, breakable obstacles and hedges send the walker back to its last point, as does
// an object with "Monorailgun" anywhere in its name. Other contacts change nothing here.
void Rival::Bumped(engine::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == GEL::RIVAL || tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT ||
      tag == GEL::HEDGE)
    goToLastPoint();
  if (other.name().find("Monorailgun") != std::string::npos) goToLastPoint();
}
