#pragma once
#include "engine/core/Component.h"

// Moves on to another scene when its owner says so (the splash scene hands over this way).
class SceneSwitcher : public engine::Component {
 public:
  int indexScene = 1;
  void LoadNextScene();
  BM_CLONEABLE(SceneSwitcher)
};
