/*
 * Keeps the first camera object across scene loads, while a later copy destroys itself before
 * touching the shared pointers.
 */
#include "foundation/GuiCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void GuiCamera::Awake() {
  if (owner_ && owner_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  owner_ = this;
  _instance = GetComponent<engine::Camera>();
  engine::GameObject::DontDestroyOnLoad(gameObject());
}
