#include "foundation/SceneSetup.h"

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"

engine::GameObject* CreateSceneEventManager() {
  engine::GameObject* g = engine::GameObject::Create("EventManager");
  g->AddComponent<EventManager>();
  return g;
}
