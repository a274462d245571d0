/*
 * Changes scenes by way of a preloader scene. ShowAndLoadScene checks the request, loads the
 * preloader and stores the target; PreloaderGUI's Start then calls LoadSceneNow, whose sequence
 * loads the target in the background, frees unused sounds and memory and lets it activate.
 * LoadComplete is false in between, and further requests are ignored.
 */
#include "foundation/PreloaderGame.h"

#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/PreloaderGUI.h"
#include "foundation/ScenesList.h"

void PreloaderGame::CollectGC() {
#if defined(__GLIBC__)
  // Returns free heap memory to the system; only glibc has this call.
  malloc_trim(0);
#endif
}

void PreloaderGame::Awake() {
  if (Instance && Instance.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
  // Set only on the kept loader, so destroying a duplicate cannot mark a running load as complete.
  owner_ = true;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  waitSec.emplace(1.0f);
  waitSec0_1.emplace(0.1f);
}

void PreloaderGame::OnDestroy() {
  // A sequence cut short with its loader must not leave every later request ignored.
  if (owner_ && !LoadComplete) LoadComplete = true;
}

void PreloaderGame::ShowAndLoadScene(int numScene) {
  if (!LoadComplete) return;
  if (numScene == ScenesList::PRELOADER || !engine::SceneManager::HasScene(numScene)) {
    engine::Log::Error("PreloaderGame: scene " + std::to_string(numScene) + " is not in the scene table");
    return;
  }
  auto op = engine::SceneManager::LoadSceneAsync(ScenesList::PRELOADER);
  if (!op || op->failed) {
    engine::Log::Error("PreloaderGame: the preloader scene could not be loaded");
    return;
  }
  // Changed only once the preloader load is accepted, so a failed request leaves the loader ready
  // for another.
  LoadComplete = false;
  NumScene = numScene;
}

void PreloaderGame::LoadSceneNow() {
  PreloaderGame* loader = Instance.get();
  if (!loader || !loader->gameObject()->activeInHierarchy()) {
    engine::Log::Warning("Add PreloaderGame on scene");
    engine::SceneManager::LoadScene(NumScene);
    LoadComplete = true;
    return;
  }
  loader->StartRoutine(loader->LoadSequence());
}

bool PreloaderGame::BeginTargetLoad() {
  async = engine::SceneManager::LoadSceneAsync(NumScene);
  if (async && !async->failed) {
    async->allowSceneActivation = false;
    return true;
  }
  engine::Log::Error("PreloaderGame: scene " + std::to_string(NumScene) + " failed to load");
  // Another target falls back to the main scene once; if that fails too, the recursion ends here.
  if (NumScene == ScenesList::MAIN_SCENE) return false;
  NumScene = ScenesList::MAIN_SCENE;
  return BeginTargetLoad();
}

engine::Routine PreloaderGame::LoadSequence() {
  if (!BeginTargetLoad()) {
    LoadComplete = true;
    co_return;
  }
  co_await *waitSec0_1;  // not reset: after the first visit it only gives up this frame
  // Activation is held back, so 0.9 counts as loaded and is scaled to the full range: 0.45 shows
  // "50%".
  while (async->progress < 0.9f) {
    PreloaderGUI::SetProgress(async->progress / 0.9f);
    waitSec0_1->Reset();
    co_await *waitSec0_1;
  }
  waitSec->Reset();
  co_await *waitSec;
  PreloaderGUI::SetProgress(0.98f);
  // Music and sounds of the scene left behind that nothing plays or holds any more.
  engine::SoundBank::UnloadUnused();
  PreloaderGUI::SetProgress(0.99f);
  CollectGC();
  PreloaderGUI::SetProgress(1.0f);
  waitSec->Reset();
  co_await *waitSec;
  async->allowSceneActivation = true;
  LoadComplete = true;
}
