#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Objects kept for the whole run (kept windows, the outside services' starters): the first
// instance is kept across scene loads, and a later copy destroys its own object at creation.
// Call from Awake; false for a copy, which is already on its way out.
template <class T>
bool KeepFirst(T* self, engine::Weak<T>& instance) {
  if (instance && instance.get() != self) {
    engine::GameObject::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  engine::GameObject::DontDestroyOnLoad(self->gameObject());
  return true;
}
