/*
 * Counts whole seconds of play between game events and shows them on the timer labels. Awake
 * subscribes to start, game over and level clear; start launches the Count routine, game over
 * stops it, and a clear offers the total to RecordManager. The total is static, so it can be read
 * without an instance and outlives the component.
 */
#include "level/flow/TimeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/RecordManager.h"
#include "foundation/TimeConverter.h"
#include "level/flow/NeighbourState.h"
#include "services/achievements/AchievementsManager.h"
#include "ui/framework/Label.h"

namespace {

// The text is formatted once and shared by all labels; null entries are skipped.
void ShowOn(const std::vector<Label*>& labels, int seconds) {
  const std::string text = Utils::TimeConverter::SecondToMinSecPoints(seconds);
  for (Label* l : labels)
    if (l) l->set(text);
}

}  // namespace

void TimeController::Awake() {
  // On this type no listener is added and listening_ stays false, so OnDestroy has nothing to
  // remove.
  if (LevelManager::CurrentType() == LevelManager::DYNAMICAL) {
    for (engine::GameObject* g : timeInfoGUI)
      if (g) engine::GameObject::Destroy(g);
    engine::GameObject::Destroy(gameObject());
    return;
  }
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &TimeController::startTimer});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &TimeController::stopTimer});
  EventManager::AddEventListener(GameEvents::LEVEL_CLEAR, {this, &TimeController::setRecord});
  listening_ = true;
  // Being static, the count would otherwise carry over from the level before.
  seconds_ = 0;
}

void TimeController::OnDestroy() {
  if (!listening_) return;
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &TimeController::startTimer});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &TimeController::stopTimer});
  EventManager::RemoveEventListener(GameEvents::LEVEL_CLEAR, {this, &TimeController::setRecord});
}

void TimeController::Start() {
  setLabelRec();
  ShowOn(labelsTimer, seconds_);
}

void TimeController::setLabelRec() {
  ShowOn(labelsRecordTime, LevelData::GetTimeLevelComplete(LevelManager::CurrentLevel(), LevelManager::CurrentType()));
}

// A continue starts play again: the old count is stopped first, so one routine ever runs.
void TimeController::startTimer() {
  StopRoutine(counting_);
  work_ = true;
  counting_ = StartRoutine(Count());
}

void TimeController::stopTimer() {
  work_ = false;
  StopRoutine(counting_);
  counting_ = {};
}

// Real time: slow motion does not slow the clock and a pause stops it. While the slow-motion
// ability runs it adds the seconds itself.
engine::Routine TimeController::Count() {
  while (work_) {
    co_await engine::WaitRealSeconds(1);
    // Catches a stop that fell within the one-second wait, so no extra second is added.
    if (!work_) co_return;
    // The scale is read only at the tick: a second whose end falls in a pause is dropped whole.
    if (!NeighbourState::FreezeMode() && engine::Time::timeScale() > 0) addSeconds(1);
  }
}

void TimeController::addSeconds(int numSec) {
  seconds_ += numSec;
  ShowOn(labelsTimer, seconds_);
}

void TimeController::setRecord() {
  ShowOn(labelsTimer, seconds_);
  // The achievement is registered only when SetRecord returns true. The record labels keep the
  // time read in Start.
  if (RecordManager::SetRecord(LevelManager::CurrentLevel(), seconds_, LevelManager::CurrentType()))
    AchievementsGame::AchievementsManager::RegisterAction("RECORD_HOLDER");
}
