/*
 * Brings a lost level back into play, by fuel or by health, and remembers which kind was used.
 * Both paths go through Game::StartGame, which turns the play state on and sends START_GAME again.
 * The fuel path then either revives a blocked mower or pauses the game; the health path revives
 * the mower and sends the camera to its default place.
 */
#include "level/flow/ContinuousGameController.h"

#include "engine/core/Time.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/CameraController.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/mower/MoveController.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/Turfer.h"

using Turfers::Controllers::MoveControllerTurf;

float ContinuousGameController::PercentFor(int level) {
  // Level 14 still gets 0.15, levels 15 to 20 get 0.2, and 21 is the first with 0.25.
  if (level > 20) return 0.25f;
  if (level > 14) return 0.2f;
  return 0.15f;
}

float ContinuousGameController::PERCENT() { return PercentFor(LevelManager::CurrentLevel()); }

bool ContinuousGameController::ContiniousHpUsed() { return continiousHpUsed_ && StateItemForPlatform::IsMobile(); }

void ContinuousGameController::Awake() {
  // The flags are static and outlive the scene, so each new level scene has to clear them.
  continiousUsed_ = false;
  continiousHpUsed_ = false;
  NeighbourState::continiousUsed = [] { return ContinuousGameController::ContiniousUsed(); };
  EventManager::AddEventListener(GameEvents::CONTINIOUS_GAME, {this, &ContinuousGameController::continiosGame});
  EventManager::AddEventListener(GameEvents::CONTINIOUS_GAME_HP, {this, &ContinuousGameController::continiosGameHp});
}

void ContinuousGameController::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::CONTINIOUS_GAME, {this, &ContinuousGameController::continiosGame});
  EventManager::RemoveEventListener(GameEvents::CONTINIOUS_GAME_HP,
                                    {this, &ContinuousGameController::continiosGameHp});
  NeighbourState::continiousUsed = nullptr;
}

Game* ContinuousGameController::game() const { return gameController ? gameController : Game::Instance(); }

void ContinuousGameController::continiosGame() {
  // The fuel goes in before StartGame, so START_GAME listeners already find the tank topped up.
  Turfer::AddEnergy(PERCENT());
  if (Game* g = game()) g->StartGame();
  if (MoveControllerTurf::Block) {
    // Held by mud: revived where it stands. Caught in a fall (the tank ran dry while it
    // dropped): back at the start, where the fall would have put it, without the fall's cost.
    Turfer* t = Turfer::root();
    Turfer::LivenUp(t && t->Falling());
  } else {
    // Time stops and the mower's block is lifted before the pause, so the level waits with the
    // mower free to move.
    engine::Time::setTimeScale(0);
    MoveController::Block = false;
    PauseGame::Pause();
  }
  continiousUsed_ = true;
}

void ContinuousGameController::continiosGameHp() {
  if (Game* g = game()) g->StartGame();
  Turfer::LivenUp(false);
  EventManager::DispatchEvent(GameControllers::CameraController::GO_TO_DEFAULT_POSITIONS);
  continiousHpUsed_ = true;
}
