#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Windows kept for the whole run: the first one made becomes the instance and outlives scene
// loads; a later copy destroys its own object. False for such a copy.
template <class T>
bool KeepFirstWindow(T* self, engine::Weak<T>& instance) {
  if (instance && instance.get() != self) {
    engine::GameObject::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  engine::GameObject::DontDestroyOnLoad(self->gameObject());
  return true;
}
