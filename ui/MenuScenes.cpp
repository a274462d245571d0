#include "ui/MenuScenes.h"

#include "engine/core/Scene.h"
#include "foundation/ScenesList.h"

void RegisterMenuScenes() {
  using engine::SceneManager;
  SceneManager::RegisterScene(ScenesList::MAIN_SCENE, "MainScene", BuildHomeScene);
  SceneManager::RegisterScene(ScenesList::SELECTED_LEVEL, "SelectedLevel", BuildSelectedLevelScene);
  SceneManager::RegisterScene(ScenesList::SUPER_LEVELS, "SuperLevels", BuildSuperLevelsScene);
}
