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
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  EventManager::DispatchEvent(GameEvents::LEVEL_FAILED);
  if (NeighbourState::ContiniousUsed()) EventManager::DispatchEvent("clear_dynamic_level_progress");
}

void LevelAutoOpen::Start() { StartRoutine(Open()); }

// Real time: comics wait the same on every device.
engine::Routine LevelAutoOpen::Open() {
  co_await engine::EndOfFrame();
  co_await engine::WaitRealSeconds(delayToOpenLevel);
  if (LevelManager::CurrentType() != LevelManager::NORMAL_TYPE) PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  const int next = goToNextLevel ? LevelManager::CurrentLevel() + 1 : numLevel;
  LevelManager::OpenLevel(next % 256, LevelManager::NORMAL_TYPE, true);
}

void ButtonDestroyMonster::Awake() {
  gameObject()->SetActive(false);
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && LevelManager::CurrentLevel() >= 1 &&
      LevelManager::CurrentLevel() <= 8)
    return;
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonDestroyMonster::DestroyMonster});
  EventManager::AddEventListener(GameEvents::LEVEL_3_STARS_COMPLETE, {this, &ButtonDestroyMonster::Show});
  listening_ = true;
}

void ButtonDestroyMonster::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::LEVEL_3_STARS_COMPLETE, {this, &ButtonDestroyMonster::Show});
}

void ButtonDestroyMonster::Show() { gameObject()->SetActive(true); }

void ButtonDestroyMonster::DestroyMonster() {
  EventManager::DispatchEvent(GameEvents::DESTOROY_MONSTER_3STARS);
  gameObject()->SetActive(false);
}
