#include "foundation/ResetGame.h"

#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/StoredProgress.h"

void ResetGame::Start() {
  // Every write is committed at once: nothing to save. The caches worked out from the store
  // (star total, current level, achievement counts) are brought back in line with it.
  Data::StoredProgress::DeleteAll();
  PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE);
}
