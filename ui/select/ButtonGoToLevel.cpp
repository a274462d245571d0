/*
 * Turns a button click into a scene change. The main-screen flag wins over everything else, and
 * the level fields count only while the current level is of the normal type.
 */
#include "ui/select/ButtonGoToLevel.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"

void ButtonGoToLevel::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonGoToLevel::GoToLevel});
}

void ButtonGoToLevel::GoToLevel() {
  if (goToMainScreen) {
    PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE);
  } else if (LevelManager::CurrentType() != LevelManager::NORMAL_TYPE) {
    PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  } else {
    // With goToNextLevel set, numLevel is ignored: from level 4 the button opens 5.
    const int level = goToNextLevel ? LevelManager::CurrentLevel() + 1 : numLevel;
    LevelManager::OpenLevel(level, LevelManager::NORMAL_TYPE, true);
  }
}
