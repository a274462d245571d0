/*
 * Takes a reusable shot from launch to burst and back to its pool. Activate sets the flight and
 * starts a life timer; the timer or a contact calls Explode, which shows the burst and leaves
 * DisableBullet to put the shot away after a delay. The flag exploded_ lets one launch burst only
 * once, and curVelocity_ is what FixedUpdate keeps applying to the body.
 */
#include "combat/weapons/BullletDroneGun.h"

#include <string>

#include "combat/weapons/ArsenalLook.h"
#include "combat/weapons/CombatHits.h"
#include "combat/weapons/GunData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameSounds.h"
#include "foundation/ObjectsPool.h"
#include "foundation/VolumeManager.h"
#include "level/flow/CameraController.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"

void BullletDroneGun::Awake() {
  GameSounds::Register();
  if (engine::Transform* t = transform().Find(BODY)) body_ = t->gameObject();
  if (engine::Transform* t = transform().Find(EXPLOSION)) explosion_ = t->gameObject();
  rBody_ = GetComponent<engine::Rigidbody>();
  boxCollider_ = GetComponent<engine::BoxCollider>();
  audioSource_ = GetComponent<engine::AudioSource>();
  if (!audioSource_) {
    audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
    audioSource_->setPlayOnAwake(false);
  }
  if (auto clip = engine::SoundBank::Get(BURST_SOUND)) audioSource_->setClip(clip);
}

void BullletDroneGun::Activate(const glm::vec3& position, const glm::vec3& vector, float speed) {
  // Off while the shot is moved into place; ColliderOn turns it on again.
  if (boxCollider_) boxCollider_->setEnabled(false);
  exploded_ = false;
  gameObject()->SetActive(true);
  if (explosion_) explosion_->SetActive(false);
  if (body_) body_->SetActive(true);
  transform().setPosition(position);
  // Faces its flight, so a long shot reads as one.
  if (vector.x != 0 || vector.z != 0)
    transform().setEulerAngles(glm::vec3(0, glm::degrees(std::atan2(vector.x, vector.z)), 0));
  // The vector is not normalised, so its length scales the speed.
  curVelocity_ = vector * speed;
  if (rBody_) rBody_->setVelocity(curVelocity_);
  // A timer left from an earlier launch would burst this flight too soon.
  StopRoutine(life_);
  life_ = StartRoutine(LifeEnd());
  StartRoutine(ColliderOn());
}

engine::Routine BullletDroneGun::LifeEnd() {
  co_await engine::WaitForSeconds(maxTimeLife);
  // Cleared first, so Explode does not stop the routine that is calling it.
  life_ = {};
  Explode();
}

// Switched on at the end of the frame: the shot starts inside the drone's reach of the mower.
engine::Routine BullletDroneGun::ColliderOn() {
  co_await engine::EndOfFrame();
  // The shot may have burst before the frame ended, and its collider must then stay off.
  if (boxCollider_ && !exploded_) boxCollider_->setEnabled(true);
}

// Real-time speed: in slow motion the shot covers more game units a step.
void BullletDroneGun::FixedUpdate() {
  // At a time scale of 0.5 a stored speed of 10 is set as 20. A scale of 0 is skipped, which
  // avoids dividing by zero.
  const float scale = engine::Time::timeScale();
  if (rBody_ && scale > 0) rBody_->setVelocity(curVelocity_ / scale);
}

bool BullletDroneGun::PassesThrough(const engine::GameObject& other) {
  const std::string& tag = other.tag();
  const std::string& name = other.name();
  // "RivalGun" must match the whole name, while "WindCollider" may stand anywhere in it.
  return Data::GunData::SkipObjectCollide(tag, name) || tag == GameElementsList::TURFER || tag == TAG ||
         tag == GameElementsList::FORCE_FIELD_TURFER || name == "RivalGun" ||
         name.find("WindCollider") != std::string::npos;
}

// False only for a monster that is not active, and the plain shot then flies on. A tag with no
// branch here, such as a wall's, takes no damage but still returns true, so the shot bursts on it.
bool BullletDroneGun::Hit(engine::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == GameElementsList::RIVAL) {
    if (!other.activeInHierarchy()) return false;
    CombatHits::HurtMonster(other, damage, false);
  } else if (tag == GameElementsList::DESCTRUCTIBLE_STATIC_OBJECT || tag == GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(other, damage);
  } else if (tag == GameElementsList::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::MakeBushLaugh(other);
  }
  return true;
}

void BullletDroneGun::OnTriggerEnter(engine::Collider& other) {
  if (PauseGame::Paused() || !Game::PlayState() || exploded_) return;
  engine::GameObject& g = *other.gameObject();
  if (PassesThrough(g)) return;
  if (!Hit(g)) return;
  Explode();
}

void BullletDroneGun::Explode() {
  if (exploded_) return;
  StopRoutine(life_);
  life_ = {};
  exploded_ = true;
  // The stored velocity is zeroed as well, or the next FixedUpdate would set the burst moving
  // again.
  curVelocity_ = glm::vec3(0);
  if (rBody_) rBody_->setVelocity(glm::vec3(0));
  if (explosion_) explosion_->SetActive(true);
  if (body_) body_->SetActive(false);
  StartRoutine(DisableBullet());
  // The burst stays visible for a while but makes no further contacts.
  if (boxCollider_) boxCollider_->setEnabled(false);
  ArsenalLook::PlayOnce(audioSource_);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE_HALF);
}

engine::Routine BullletDroneGun::DisableBullet() {
  co_await engine::WaitForSeconds(delayToDisableBullet);
  // The looks are put back before the shot is handed over, so it is ready for its next launch.
  if (explosion_) explosion_->SetActive(false);
  if (body_) body_->SetActive(true);
  // A shot that carries no pool marker is just switched off.
  if (auto* marker = GetComponent<ObjectAddedInPool>())
    marker->destroy();
  else
    gameObject()->SetActive(false);
}
