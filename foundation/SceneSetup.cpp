#include "foundation/SceneSetup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "foundation/CanvasForever.h"
#include "foundation/EventManager.h"
#include "foundation/GuiCamera.h"
#include "foundation/PreloaderGame.h"

engine::GameObject* CreateSceneEventManager() {
  engine::GameObject* g = engine::GameObject::Create("EventManager");
  g->AddComponent<EventManager>();
  return g;
}

void CreatePersistentShell() {
  if (!PreloaderGame::Instance) engine::GameObject::Create("PreloaderGame")->AddComponent<PreloaderGame>();
  if (!CanvasForever::instance) {
    engine::GameObject* g = engine::GameObject::Create("CanvasForever");
    g->AddComponent<engine::Canvas>()->sortingOrder = engine::Canvas::kPersistentOrder;
    g->AddComponent<CanvasForever>();
  }
  if (!GuiCamera::instance()) {
    engine::GameObject* g = engine::GameObject::Create("GuiCamera");
    // Kept for mapping screen points; the canvases draw themselves, so it renders nothing.
    auto* camera = g->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClear::Nothing;
    camera->setEnabled(false);
    g->AddComponent<GuiCamera>();
  }
}

void SetUpScene() {
  CreateSceneEventManager();
  CreatePersistentShell();
}
