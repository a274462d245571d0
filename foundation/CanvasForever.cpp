/*
 * Keeps one canvas alive across scene loads, destroying a second one as it awakes.
 */
#include "foundation/CanvasForever.h"

#include "engine/core/GameObject.h"

void CanvasForever::Awake() {
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // The reference is weak, so another canvas can take over once this one is gone.
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  for (auto& w : instanceObjects)
    if (engine::GameObject* g = w.get()) g->SetActive(true);
}

void CanvasForever::Start() {
  for (auto& w : instanceObjects)
    if (engine::GameObject* g = w.get(); g && g->name() != "Preloader") g->SetActive(false);
}
