/*
 * Fills the scene table, giving each index a name and a build function. Screens built in this
 * folder get their own builder, while the others get a placeholder that just runs SetUpScene. The
 * indexes holding the placeholder go into a set that IsBareScene looks up, so its answer means
 * something only after registration.
 */
#include "foundation/GameScenes.h"

#include <set>

#include "engine/core/Scene.h"
#include "foundation/SceneSetup.h"
#include "foundation/ScenesList.h"

namespace {

void BuildBare(engine::Scene&) { SetUpScene(); }

std::set<int>& BareScenes() {
  static std::set<int> bare;
  return bare;
}

// Builders registered by the folders that own a scene's screens win, whichever registers first.
void Register(int index, const char* name, void (*build)(engine::Scene&)) {
  // An index already taken is left alone, so a second call of RegisterGameScenes changes nothing.
  if (engine::SceneManager::HasScene(index)) return;
  engine::SceneManager::RegisterScene(index, name, build);
  if (build == BuildBare)
    BareScenes().insert(index);
  else
    BareScenes().erase(index);
}

}  // namespace

bool IsBareScene(int index) { return BareScenes().count(index) != 0; }

void RegisterGameScenes() {
  Register(ScenesList::SPLASH_SCREEN_KELVO, "SplashScreenKelvo", BuildSplashScene);
  Register(ScenesList::MAIN_SCENE, "MainScene", BuildBare);
  Register(ScenesList::SELECTED_LEVEL, "SelectedLevel", BuildBare);
  Register(ScenesList::GAME_SCENE, "GameScene", BuildBare);
  Register(ScenesList::SCENE_GAME_OVER, "SceneGameOver", BuildBare);
  Register(ScenesList::PRELOADER, "Preloader", BuildPreloaderScene);
  Register(ScenesList::RESET_GAME, "ResetGame", BuildResetScene);
  const char* comics[] = {"CommicsLevel018", "CommicsLevel026", "CommicsLevel049",       "CommicsLevel065",
                          "CommicsLevel083", "CommicsLevel108", "CommicsLevel108Medal03"};
  // The seven comic scenes need consecutive indexes: i = 6 puts CommicsLevel108Medal03 at
  // COMMICS_BEFORE_LEVEL_018 + 6.
  for (int i = 0; i < 7; ++i) Register(ScenesList::COMMICS_BEFORE_LEVEL_018 + i, comics[i], BuildBare);
  Register(ScenesList::QUIT_SCENE, "QuitScene", BuildQuitScene);
  Register(ScenesList::SUPER_LEVELS, "SuperLevels", BuildBare);
}
