#pragma once
#include "foundation/KeepFirst.h"

// Windows kept for the whole run: the first one made becomes the instance and outlives scene
// loads; a later copy destroys its own object. False for such a copy.
template <class T>
bool KeepFirstWindow(T* self, engine::Weak<T>& instance) {
  return KeepFirst(self, instance);
}
