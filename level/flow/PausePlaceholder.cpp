/*
 * Shows a line of text while the game is paused and resumes on the close command. PauseGame calls
 * show through its showPause delegate, and continious later hands control back, either to the
 * countdown or straight to PauseGame::Play. The static shown_ flag guards both ways, so the close
 * listener is added once and removed once for each pause.
 */
#include "level/flow/PausePlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/RecordManager.h"
#include "foundation/StartsData.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlManager.h"
#include "level/mower/FuelController.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"

using Controls::ControlManager;

// ---- pause ----

void PausePlaceholder::Awake() {
  shown_ = false;
  NeighbourState::pauseScreenOpenState = [] { return PausePlaceholder::Shown(); };
  // PauseGame must be awake before this; if its root is not set yet, the delegate stays unset and
  // pausing shows no text.
  if (PauseGame* p = PauseGame::root()) p->showPause = {this, &PausePlaceholder::show};
}

void PausePlaceholder::OnDestroy() {
  // Destroyed while still showing, it must drop its listener, or the command would reach a dead
  // object.
  if (shown_) ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &PausePlaceholder::continious});
  shown_ = false;
  NeighbourState::pauseScreenOpenState = nullptr;
}

void PausePlaceholder::show() {
  if (shown_) return;
  shown_ = true;
  if (text) {
    text->setText(Game::Started ? "Paused. Esc: go on" : "Paused. Esc: back to the lawn");
    text->gameObject()->SetActive(true);
  }
  // Added during the close that opened it, so that close does not also go on.
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &PausePlaceholder::continious});
}

void PausePlaceholder::continious() {
  if (!shown_) return;
  shown_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &PausePlaceholder::continious});
  if (text) text->gameObject()->SetActive(false);
  // Before the start there is no play to count back into, so time resumes at once; the same
  // happens when no counter is set.
  if (Game::Started && counter)
    counter->startCounter();
  else
    PauseGame::Play();
}
