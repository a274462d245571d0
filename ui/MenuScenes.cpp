/*
 * Gives the scene manager a number, a name and a build function for each menu scene. Only function
 * pointers are handed over, so registering builds no scene.
 */
#include "ui/MenuScenes.h"

#include "engine/core/Scene.h"
#include "foundation/ScenesList.h"

void RegisterMenuScenes() {
  using engine::SceneManager;
  SceneManager::RegisterScene(ScenesList::MAIN_SCENE, "MainScene", BuildHomeScene);
  SceneManager::RegisterScene(ScenesList::SELECTED_LEVEL, "SelectedLevel", BuildSelectedLevelScene);
  SceneManager::RegisterScene(ScenesList::SUPER_LEVELS, "SuperLevels", BuildSuperLevelsScene);
  SceneManager::RegisterScene(ScenesList::SCENE_GAME_OVER, "SceneGameOver", BuildSceneGameOverScene);
  // The comics differ only in these three values, so another one takes a row here and a builder
  // declared in the header. Level 108 has two rows, each with its own number, name and builder.
  const struct {
    int index;
    const char* name;
    void (*build)(engine::Scene&);
  } comics[] = {
      {ScenesList::COMMICS_BEFORE_LEVEL_018, "CommicsLevel018", BuildCommicsLevel018Scene},
      {ScenesList::COMMICS_BEFORE_LEVEL_026, "CommicsLevel026", BuildCommicsLevel026Scene},
      {ScenesList::COMMICS_BEFORE_LEVEL_049, "CommicsLevel049", BuildCommicsLevel049Scene},
      {ScenesList::COMMICS_BEFORE_LEVEL_065, "CommicsLevel065", BuildCommicsLevel065Scene},
      {ScenesList::COMMICS_BEFORE_LEVEL_083, "CommicsLevel083", BuildCommicsLevel083Scene},
      {ScenesList::COMMICS_BEFORE_LEVEL_108, "CommicsLevel108", BuildCommicsLevel108Scene},
      {ScenesList::COMMICS_BEFORE_LEVEL_108_2, "CommicsLevel108Medal03", BuildCommicsLevel108Medal03Scene},
  };
  // The row's fields go in the same order as in the calls above: number, name, builder.
  for (const auto& c : comics) SceneManager::RegisterScene(c.index, c.name, c.build);
}
