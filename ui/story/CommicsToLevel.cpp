#include "ui/story/CommicsToLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/CommicsToLevelState.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "ui/select/LevelLayouts.h"
#include "ui/story/Commics.h"
#include "ui/story/CommicsSceneTumblr.h"

void CommicsToLevel::Start() {
  if (Commics* c = commics.get()) c->addEventComplete({this, &CommicsToLevel::complete});
}

void CommicsToLevel::complete() {
  for (CommicsSceneTumblr* t : engine::GameObject::FindObjectsOfType<CommicsSceneTumblr>())
    if (t->getSceneName() != ScenesList::SELECTED_LEVEL) return;
  const int level = comAfterLevelNum + 1;
  const std::string normal = LevelManager::NORMAL_TYPE;
  if (level > LevelData::NUM_LEVELS || !LevelLayouts::Exists(normal, level)) {
    PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
    return;
  }
  // The level this very comic stands before opens without it: with its comic it would show
  // this scene again, for ever.
  const bool ownComic = CommicsToLevelState::CommicsBeforeLevel(level, normal) &&
                        CommicsToLevelState::GetSceneNameToCommics(level) == engine::SceneManager::ActiveSceneIndex();
  if (LevelManager::OpenLevel(level, normal, ownComic) || !PreloaderGame::LoadComplete) return;
  // A locked level would leave the player on an empty page.
  PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
}
