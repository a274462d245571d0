/*
 * Turns a lost level into events, at once or after a delay. The static entry point needs a woken
 * instance even for a delay of 0; without one it logs a line and sends nothing.
 */
#include "level/flow/GameOverDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "level/flow/NeighbourState.h"

void GameOverDispatcher::DispatchGameOver(float delay) {
  GameOverDispatcher* d = instance();
  if (!d) {
    engine::Log::Info("Add GameOverDispatcher On Scene CYKA!");
    return;
  }
  if (delay == 0)
    Dispatch();
  else
    d->StartRoutine(d->Later(delay));
}

engine::Routine GameOverDispatcher::Later(float delay) {
  co_await engine::WaitForSeconds(delay);
  Dispatch();
}

void GameOverDispatcher::Dispatch() {
  // GAME_OVER goes first, so Game has turned play off before LEVEL_FAILED is sent.
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  EventManager::DispatchEvent(GameEvents::LEVEL_FAILED);
  if (NeighbourState::ContiniousUsed()) EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
}
