/*
 * Scene calls are passed on to the current world, which holds the registered scenes and the active
 * one; only the list of root objects is put together here.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  // Scans all the world's objects on each call. Testing for a parent first means scene() is asked
  // only of roots, where it has nothing to climb.
  for (auto& g : World::Current().Objects())
    if (g->alive() && !g->transform().parent() && g->scene() == this) out.push_back(g.get());
  return out;
}

void SceneManager::RegisterScene(int i, std::string name, SceneBuilder build) {
  World::Current().RegisterScene(i, std::move(name), std::move(build));
}
bool SceneManager::HasScene(int i) { return World::Current().HasScene(i); }
bool SceneManager::LoadScene(int i) { return World::Current().LoadScene(i); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int i) { return World::Current().LoadSceneAsync(i); }
Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }
int SceneManager::ActiveSceneIndex() { return World::Current().ActiveScene().buildIndex(); }

}  // namespace engine
