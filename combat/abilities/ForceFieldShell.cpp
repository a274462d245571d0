/*
 * Carries a shell from Raise to Break, with Follow holding it to the mower in between and
 * OnTriggerEnter choosing the harm by tag. Two flags split its end: startDestroyed stops further
 * harm at once, while activeState, which activeSelf reports, stays true until Fade is done.
 */
#include "combat/abilities/ForceFieldShell.h"

#include <string>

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

void ForceFieldShell::Raise() {
  activeState = true;
  transform().setPosition(Turfer::GetPosition());
  gameObject()->SetActive(true);
  if (bodyField) bodyField->SetActive(true);
  if (explosion) explosion->SetActive(false);
  if (filedCollider) filedCollider->setEnabled(true);
  // Cleared on each raise, since a break leaves it set and OnTriggerEnter would ignore everything.
  startDestroyed = false;
  if (audioSource) {
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}

void ForceFieldShell::Follow() {
  if (activeState) transform().setPosition(Turfer::GetPosition());
}

void ForceFieldShell::OnTriggerEnter(engine::Collider& other) {
  if (startDestroyed) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::RIVAL) {
    CombatHits::HurtMonster(g, damageForRival, false);
    // Called through the virtual method, so the derived field's own guard applies.
    if (oneHit_) DestroyForceField();
    AchievementsGame::AchievementsManager::RegisterAction("KAMIKAZE");
  } else if (tag == GEL::LASER) {
    if (oneHit_) DestroyForceField();
  } else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(g, damageForRival);
  }
}

void ForceFieldShell::Break() {
  // Set first, so that a contact arriving during the break does no more harm.
  startDestroyed = true;
  if (bodyField) bodyField->SetActive(false);
  if (explosion) explosion->SetActive(true);
  if (filedCollider) filedCollider->setEnabled(false);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  // The fade needs an active object to run on. Without one the field is down at once, or
  // activeState would stay true and block the next raise.
  if (gameObject()->activeInHierarchy())
    StartRoutine(Fade());
  else
    activeState = false;
}

engine::Routine ForceFieldShell::Fade() {
  co_await engine::WaitRealSeconds(0.25);
  activeState = false;
}

}  // namespace Powerups
