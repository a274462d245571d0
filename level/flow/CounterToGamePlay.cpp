/*
 * Counts down in real time and then resumes the game. The static opened_ stays true meanwhile,
 * which makes Game::pauseGame refuse a new pause.
 */
#include "level/flow/CounterToGamePlay.h"

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "level/flow/PauseGame.h"
#include "level/mower/MoveControllerEvents.h"

void CounterToGamePlay::startCounter() {
  opened_ = true;
  gameObject()->SetActive(true);
  secToPlay = 3;
  SetLabel("3");
  // A restart drops the running count, or two routines would both lower secToPlay.
  StopRoutine(counting_);
  counting_ = StartRoutine(Count());
}

// Real seconds: the time scale is 0 while it runs.
engine::Routine CounterToGamePlay::Count() {
  while (secToPlay > 0) {
    co_await engine::WaitRealSeconds(1);
    --secToPlay;
    SetLabel(secToPlay > 0 ? std::to_string(secToPlay) : std::string());
  }
  counting_ = {};
  PauseGame::Play();
  opened_ = false;
  EventManager::DispatchEvent(MoveControllerEvents::UPDATE_VELOCITY);
  gameObject()->SetActive(false);
}

void CounterToGamePlay::SetLabel(std::string text) {
  label_ = std::move(text);
  if (onLabel) onLabel(label_);
}

// opened_ is static: left true by a scene closed mid-count, it would block pausing in the next
// one.
void CounterToGamePlay::OnDestroy() { opened_ = false; }
