/*
 * Runs a grow-and-retract cycle over a list of patches, from the start event on. Launch stops a
 * cycle still running before it starts another, so two never overlap.
 */
#include "level/grid/IvyManager.h"

#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/grid/Ivy.h"

void IvyManager::Awake() {
  if (ivyArr.empty()) return;
  // Six patches keep the holds as set; twelve halve them, from 0.5 to 0.25 s. An empty list has
  // already returned, so this never divides by zero.
  const float share = 6.0f / static_cast<float>(ivyArr.size());
  delayToHide *= share;
  delayToShow *= share;
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &IvyManager::Launch});
  listening_ = true;
}

void IvyManager::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &IvyManager::Launch});
}

void IvyManager::Launch() {
  StopRoutine(work_);
  work_ = StartRoutine(Work());
}

engine::Routine IvyManager::Work() {
  // Play is checked only here, once a round, so a round under way does not stop the moment play
  // ends.
  while (Game::PlayState()) {
    for (Ivy* i : ivyArr) {
      if (i) i->Show();
      co_await engine::WaitForSeconds(delayBetweenIvy);
    }
    co_await engine::WaitForSeconds(delayToHide);
    for (Ivy* i : ivyArr) {
      if (i) i->Hide();
      co_await engine::WaitForSeconds(delayBetweenIvy);
    }
    co_await engine::WaitForSeconds(delayToShow);
  }
  work_ = {};
}
