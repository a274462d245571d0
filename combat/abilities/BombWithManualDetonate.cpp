/*
 * Runs a bomb that goes off on the ability command. Build makes it hidden, and showing it starts
 * the listening; the next command swaps the body for the blast, shakes the camera and removes the
 * object after a wait. listening_ keeps adding and removing the listener in pairs, and exploded_
 * stops a spent bomb from listening again.
 */
#include "combat/abilities/BombWithManualDetonate.h"

#include "combat/abilities/BombLooks.h"
#include "combat/abilities/TurferAddiotionalSettings.h"
#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "level/flow/CameraController.h"
#include "level/input/ControlManager.h"

namespace {
using Controls::ControlManager;
constexpr auto kCommand = ControlManager::CommandType::useAdditionalOpportunityTurfer;
}  // namespace

BombWithManualDetonate* BombWithManualDetonate::Build() {
  engine::GameObject* g = engine::GameObject::Create("BombWithManualDetonate");
  g->SetActive(false);
  auto* b = g->AddComponent<BombWithManualDetonate>();
  b->body = BombLooks::Detonator(*g);
  b->explosion = BombLooks::Blast(*g);
  return b;
}

// The press that placed it is still being dispatched: the bus adds this listener after it.
void BombWithManualDetonate::OnEnable() {
  if (listening_ || exploded_) return;
  ControlManager::AddListener(kCommand, {this, &BombWithManualDetonate::Activate});
  listening_ = true;
}

void BombWithManualDetonate::OnDisable() {
  if (!listening_) return;
  ControlManager::RemoveListener(kCommand, {this, &BombWithManualDetonate::Activate});
  listening_ = false;
}

void BombWithManualDetonate::Activate() {
  if (exploded_) return;
  // Called directly to stop listening, so presses during the wait after the blast no longer reach
  // this bomb.
  OnDisable();
  exploded_ = true;
  StartRoutine(Explode());
}

engine::Routine BombWithManualDetonate::Explode() {
  if (body) body->SetActive(false);
  if (explosion) explosion->SetActive(true);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  EventManager::DispatchEvent(TurferAddiotionalSettings::ACTIVATE_ADDITIONAL_SETTINGS);
  // The blast is a child and would go with the bomb; by default it is out after about 1.15 s, well
  // within this wait.
  co_await engine::WaitForSeconds(REMOVE_AFTER);
  engine::GameObject::Destroy(gameObject());
}
