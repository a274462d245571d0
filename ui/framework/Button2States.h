#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A blocked and an unblocked look (the skill cells): one shows at a time.
class Button2States : public engine::Component {
 public:
  BM_CLONEABLE(Button2States)
  engine::GameObject* blockState = nullptr;
  engine::GameObject* unblockState = nullptr;
  std::vector<engine::GameObject*> blockStateAdditionalElements;
  std::vector<engine::GameObject*> unblockAdditionalElements;
  bool block = false;

  void SetState(bool blocked);
  bool IsBlocking() const { return block; }
};
