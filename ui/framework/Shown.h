#pragma once
#include "engine/core/GameObject.h"

// Shows or hides an optional part of a screen (none is left alone).
inline void SetShown(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
