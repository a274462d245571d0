#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "foundation/GameScenes.h"
#include "foundation/SceneSetup.h"
#include "foundation/SceneSwitcher.h"
#include "foundation/ScenesList.h"

namespace {

// The maker's splash shows for a moment, then hands over to its switcher's scene.
class SplashScreen : public engine::Component {
 public:
  void Start() override { StartRoutine(Show()); }

 private:
  engine::Routine Show() {
    co_await engine::WaitRealSeconds(1.0);
    if (auto* switcher = GetComponent<SceneSwitcher>()) switcher->LoadNextScene();
  }
};

}  // namespace

void BuildSplashScene(engine::Scene&) {
  SetUpScene();
  engine::GameObject* g = engine::GameObject::Create("Splash");
  g->AddComponent<SceneSwitcher>()->indexScene = ScenesList::MAIN_SCENE;
  g->AddComponent<SplashScreen>();
}
