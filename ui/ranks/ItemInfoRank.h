#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One row of the rank list: the stars the rank needs, its name, and a mark on the player's rank.
class ItemInfoRank : public engine::Component {
 public:
  BM_CLONEABLE(ItemInfoRank)
  engine::Text* labelNumStar = nullptr;
  engine::Text* labelRank = nullptr;
  std::vector<engine::GameObject*> stateCurrentObj;
  int indexStatus = 0;

  void OnEnable() override;
};
