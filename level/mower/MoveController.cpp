/*
 * Passes direction commands on as turn events when play allows it. The four handlers all go
 * through moveVector, which drops a command during a pause, starts the level if it has not begun,
 * and otherwise asks for running play. GAME_OVER sets Block, which shuts out further turns in a
 * started level until the next Start clears it.
 */
#include "level/mower/MoveController.h"

#include "engine/core/Time.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlManager.h"
#include "level/mower/MoveControllerEvents.h"

using Controls::ControlManager;
using Cmd = ControlManager::CommandType;

void MoveController::Awake() {
  ControlManager::AddListener(Cmd::up, {this, &MoveController::up});
  ControlManager::AddListener(Cmd::bottom, {this, &MoveController::bottom});
  ControlManager::AddListener(Cmd::left, {this, &MoveController::left});
  ControlManager::AddListener(Cmd::right, {this, &MoveController::right});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &MoveController::onGameOver});
}

// Block is static and outlives the component, so a new level must clear what the last game over
// set.
void MoveController::Start() { Block = false; }

void MoveController::OnDestroy() {
  ControlManager::RemoveListener(Cmd::up, {this, &MoveController::up});
  ControlManager::RemoveListener(Cmd::bottom, {this, &MoveController::bottom});
  ControlManager::RemoveListener(Cmd::left, {this, &MoveController::left});
  ControlManager::RemoveListener(Cmd::right, {this, &MoveController::right});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &MoveController::onGameOver});
}

void MoveController::up() { moveVector(MoveControllerEvents::ROTATE_UP); }
void MoveController::bottom() { moveVector(MoveControllerEvents::ROTATE_BOTTOM); }
void MoveController::left() { moveVector(MoveControllerEvents::ROTATE_LEFT); }
void MoveController::right() { moveVector(MoveControllerEvents::ROTATE_RIGHT); }

void MoveController::moveVector(const char* name) {
  if (PauseGame::Paused() || NeighbourState::PauseScreenOpenState()) return;
  if (!Game::Started) {
    // The first command skips the tests below and is still sent at the end, so the same press
    // starts the level and steers.
    Game* g = game ? game : Game::Instance();
    if (g) g->StartGame();
  } else if (!Game::PlayState() || Block || engine::Time::timeScale() == 0) {
    return;
  }
  if (lastVector != name) EventManager::DispatchEvent(name);
}
