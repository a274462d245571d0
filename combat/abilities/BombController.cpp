#include "combat/abilities/BombController.h"

#include "combat/abilities/Aimer.h"
#include "combat/monsters/Rival.h"
#include "combat/powerups/FreezeTimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/StateItemForPlatform.h"

void BombController::Awake() {
  active_ = false;
  EventManager::AddEventListener(DISABLE_MODE_AFTER_BOOM, {this, &BombController::disableModeBomb});
}

// The layout stands by the first frame: its colliders are the ones the mode switches.
void BombController::Start() {
  for (engine::Collider* c : engine::GameObject::FindObjectsOfType<engine::Collider>())
    if (c->shape == engine::Collider::Shape::Box) collidersState.push_back({c, c->enabled()});
}

void BombController::OnDestroy() {
  EventManager::RemoveEventListener(DISABLE_MODE_AFTER_BOOM, {this, &BombController::disableModeBomb});
  active_ = false;
}

void BombController::enableModeBomb() {
  if (active_) return;
  active_ = true;
  EventManager::DispatchEvent(ENABLE_MODE);
  engine::Time::setTimeScale(0);
  disColliders();
  ShowAimers();
}

// Every monster's death comes here too: the time scale goes back to what play runs at, but
// colliders are given back only by the mode that took them, so a death outside it leaves alone
// the colliders other parts of the game have switched off since.
void BombController::disableModeBomb() {
  const bool wasOn = active_;
  active_ = false;
  EventManager::DispatchEvent(DISABLE_MODE);
  engine::Time::setTimeScale(FreezeTimeController::FreezeMode ? FreezeTimeController::MIN_TIME_SCALE
                                                              : StateItemForPlatform::TIME_SCALE);
  if (!wasOn) return;
  enableColliders();
  HideAimers();
}

void BombController::disColliders() {
  for (ColliderState& s : collidersState) {
    engine::Collider* c = s.collider.get();
    if (!c) continue;
    s.activeToBombMode = c->enabled();
    if (c->gameObject()->tag() != GameElementsList::RIVAL) c->setEnabled(false);
  }
}

void BombController::enableColliders() {
  for (const ColliderState& s : collidersState)
    if (engine::Collider* c = s.collider.get()) c->setEnabled(s.activeToBombMode);
}

// One aimer a monster, made the first time the mode finds it standing.
void BombController::ShowAimers() {
  for (Rival* r : engine::GameObject::FindObjectsOfType<Rival>()) {
    Aimer* aimer = nullptr;
    for (const auto& a : aimers_)
      if (a && a->rival.get() == r) aimer = a.get();
    if (!aimer) {
      aimer = Aimer::Build();
      aimer->init(r);
      aimers_.push_back(aimer);
    }
    aimer->gameObject()->SetActive(true);
  }
}

void BombController::HideAimers() {
  for (const auto& a : aimers_)
    if (a) a->gameObject()->SetActive(false);
}
