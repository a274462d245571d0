/*
 * Waits a set time after the scene starts, then opens either the campaign level after the current
 * one or a fixed level.
 */
#include "level/flow/LevelAutoOpen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "level/flow/NeighbourState.h"

void LevelAutoOpen::Start() { StartRoutine(Open()); }

// Real time: comics wait the same on every device.
engine::Routine LevelAutoOpen::Open() {
  co_await engine::EndOfFrame();
  co_await engine::WaitRealSeconds(delayToOpenLevel);
  if (LevelManager::CurrentType() != LevelManager::NORMAL_TYPE)
    PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  const int next = goToNextLevel ? LevelManager::CurrentLevel() + 1 : numLevel;
  // Keeps the number within a byte: after level 255 the sum is 256, which becomes 0.
  LevelManager::OpenLevel(next % 256, LevelManager::NORMAL_TYPE, true);
}
