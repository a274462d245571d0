#include "foundation/SceneRequest.h"

#include <memory>

#include "engine/core/Scene.h"

// Stands in for the preloader until it exists: a background load through the engine, with
// the same rule that a request during a load is ignored.
namespace SceneRequest {
namespace {
// Held by the world only while its load runs, so it expires with the load or the world.
std::weak_ptr<engine::AsyncOperation> g_load;
}  // namespace

bool LoaderBusy() {
  auto load = g_load.lock();
  return load && !load->isDone && !load->failed;
}

void ShowAndLoadScene(int numScene) {
  if (LoaderBusy()) return;
  g_load = engine::SceneManager::LoadSceneAsync(numScene);
}

}  // namespace SceneRequest
