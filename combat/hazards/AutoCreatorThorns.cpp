/*
 * Repeats a timed attempt to place a pooled trap on the vent's own cell for as long as the level
 * is in play. The start event or a late enable launches the loop, and game over or disabling ends
 * it. The launched flag and the routine are changed together, so at most one loop runs.
 */
#include "combat/hazards/AutoCreatorThorns.h"

#include "combat/hazards/Thorns.h"
#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/grid/LevelDataController.h"

void AutoCreatorThorns::Awake() {
  if (!example) example = &Thorns::Template();
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &AutoCreatorThorns::Launch});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &AutoCreatorThorns::Stop});
}

void AutoCreatorThorns::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &AutoCreatorThorns::Launch});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &AutoCreatorThorns::Stop});
}

void AutoCreatorThorns::OnEnable() {
  // A vent enabled after the level began has missed the start event, so it launches itself.
  if (Game::Started) Launch();
}

void AutoCreatorThorns::OnDisable() {
  StopAllRoutines();
  launched = false;
}

void AutoCreatorThorns::Launch() {
  if (!gameObject()->activeInHierarchy()) return;
  // Both the event and OnEnable can lead here; stopping the earlier loop keeps the traps from
  // coming at double rate.
  StopAllRoutines();
  launched = true;
  StartRoutine(Laying());
}

void AutoCreatorThorns::Stop() {
  StopAllRoutines();
  launched = false;
}

engine::Routine AutoCreatorThorns::Laying() {
  while (launched) {
    co_await engine::WaitRealSeconds(delay);
    // Checked again because the flag may have changed during the wait.
    if (launched) CreateThorns();
  }
}

void AutoCreatorThorns::CreateThorns() {
  const Modules::Point p = point();
  // Tested before the pool is asked, so a blocked cell takes no trap out of it.
  if (!LevelDataController::IsFreeOrGrassCell(p)) return;
  engine::GameObject* g = pool.createObject(*example);
  Thorns* trap = g ? g->GetComponent<Thorns>() : nullptr;
  if (!trap) return;
  trap->ActivateToPos(glm::vec3(static_cast<float>(p.x), transform().position().y, static_cast<float>(p.z)),
                      timeToHiedThorn);
}
