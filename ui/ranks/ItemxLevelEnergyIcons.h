#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The fuel icons of the skills overview: one per fuel level reached, only the last at the top.
class ItemxLevelEnergyIcons : public engine::Component {
 public:
  BM_CLONEABLE(ItemxLevelEnergyIcons)
  std::vector<engine::GameObject*> icons;
  void InitLevel();
  void OnEnable() override { InitLevel(); }
};
