#include "combat/abilities/ForceField.h"

#include "combat/weapons/CombatHits.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/flow/CameraController.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

namespace Powerups {

void ForceField::Awake() {
  if (!filedCollider) filedCollider = GetComponent<engine::Collider>();
  EventManager::AddEventListener(ACTIVATE, {this, &ForceField::ActivateForceField});
  gameObject()->SetActive(false);
}

void ForceField::OnDestroy() { EventManager::RemoveEventListener(ACTIVATE, {this, &ForceField::ActivateForceField}); }

void ForceField::ActivateForceField() {
  if (activeState) return;
  activeState = true;
  transform().setPosition(Turfer::GetPosition());
  gameObject()->SetActive(true);
  if (bodyField) bodyField->SetActive(true);
  if (explosion) explosion->SetActive(false);
  if (filedCollider) filedCollider->setEnabled(true);
  startDestroyed = false;
  if (audioSource) {
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}

void ForceField::Update() {
  if (activeState) transform().setPosition(Turfer::GetPosition());
}

void ForceField::OnTriggerEnter(engine::Collider& other) {
  if (startDestroyed) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::RIVAL) {
    CombatHits::HurtMonster(g, damageForRival, false);
    DestroyForceField();
    AchievementsGame::AchievementsManager::RegisterAction("KAMIKAZE");
  } else if (tag == GEL::LASER) {
    DestroyForceField();
  } else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(g, damageForRival);
  }
}

void ForceField::DestroyForceField() {
  if (startDestroyed) return;
  startDestroyed = true;
  if (bodyField) bodyField->SetActive(false);
  if (explosion) explosion->SetActive(true);
  if (filedCollider) filedCollider->setEnabled(false);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  if (gameObject()->activeInHierarchy())
    StartRoutine(Fade());
  else
    activeState = false;
}

engine::Routine ForceField::Fade() {
  co_await engine::WaitRealSeconds(0.25);
  activeState = false;
}

}  // namespace Powerups
