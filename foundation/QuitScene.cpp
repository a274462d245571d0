#include "engine/core/GameObject.h"
#include "foundation/Autoquit.h"
#include "foundation/GameScenes.h"
#include "foundation/SceneSetup.h"

namespace {

// The quit scene ends the application as soon as it is shown.
class QuitOnStart : public engine::Component {
 public:
  void Start() override {
    if (auto* quit = GetComponent<Autoquit>()) quit->Quit();
  }
};

}  // namespace

void BuildQuitScene(engine::Scene&) {
  SetUpScene();
  engine::GameObject* g = engine::GameObject::Create("Autoquit");
  g->AddComponent<Autoquit>();
  g->AddComponent<QuitOnStart>();
}
