#include "foundation/ResetGame.h"

#include "engine/storage/Storage.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"

void ResetGame::Start() {
  engine::Storage::Current().DeleteAll();  // every write is committed at once: nothing to save
  // Values the process worked out from the store would otherwise outlive it.
  Data::StartsData::CalcTotalStars();
  PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE);
}
