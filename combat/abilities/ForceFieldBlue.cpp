#include "combat/abilities/ForceFieldBlue.h"

#include <string>

#include "combat/weapons/CombatHits.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/flow/CameraController.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

namespace Powerups {

void ForceFieldBlue::Init() {
  if (inited_) return;
  inited_ = true;
  if (!filedCollider) filedCollider = GetComponent<engine::Collider>();
  EventManager::AddEventListener(ACTIVATE, {this, &ForceFieldBlue::ActivateForceField});
  gameObject()->SetActive(false);
}

void ForceFieldBlue::OnDestroy() {
  if (inited_) EventManager::RemoveEventListener(ACTIVATE, {this, &ForceFieldBlue::ActivateForceField});
}

void ForceFieldBlue::SetRim(float width) {
  if (meshRender) meshRender->material().SetFloat(FRESNEL, width);
}

void ForceFieldBlue::ActivateForceField() {
  timeToDestroy = SECONDS;
  if (activeState) return;
  activeState = true;
  transform().setPosition(Turfer::GetPosition());
  gameObject()->SetActive(true);
  if (bodyField) bodyField->SetActive(true);
  if (explosion) explosion->SetActive(false);
  frenselWidth = 0;
  SetRim(0);
  animateActivation = true;
  if (filedCollider) filedCollider->setEnabled(true);
  startDestroyed = false;
  StopAllRoutines();
  StartRoutine(LaunchTimerLifeField());
  if (audioSource) {
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}

engine::Routine ForceFieldBlue::LaunchTimerLifeField() {
  co_await engine::NextPhysicsStep();
  while (true) {
    if (timeToDestroy <= 0 || !gameObject()->activeInHierarchy()) {
      if (labelTime) labelTime->setText("0");
      DestroyForceField();
      co_return;
    }
    if (labelTime) labelTime->setText(std::to_string(timeToDestroy));
    co_await engine::WaitRealSeconds(1);
    while (engine::Time::timeScale() == 0) co_await engine::WaitRealSeconds(0.25);
    --timeToDestroy;
  }
}

void ForceFieldBlue::Update() {
  if (!activeState) return;
  transform().setPosition(Turfer::GetPosition());
  if (animateActivation) {
    frenselWidth += stepFrenselWidth;
    if (frenselWidth >= frenselWidthMatCont) {
      frenselWidth = frenselWidthMatCont;
      animateActivation = false;
    }
  }
  SetRim(frenselWidth);
}

void ForceFieldBlue::OnTriggerEnter(engine::Collider& other) {
  if (startDestroyed) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::RIVAL) {
    CombatHits::HurtMonster(g, damageForRival, false);
    AchievementsGame::AchievementsManager::RegisterAction("KAMIKAZE");
  } else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(g, damageForRival);
  }
}

void ForceFieldBlue::DestroyForceField() {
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

engine::Routine ForceFieldBlue::Fade() {
  co_await engine::WaitRealSeconds(0.25);
  activeState = false;
}

}  // namespace Powerups
