#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Commics;

// Where a comic that stands before a campaign level leads when it completes: to the level
// after `comAfterLevelNum`, unless the scene's tumblr leads elsewhere.
class CommicsToLevel : public engine::Component {
 public:
  BM_CLONEABLE(CommicsToLevel)
  static constexpr const char* COMPLETE = "CommicsComplete_";
  uint8_t comAfterLevelNum = 3;
  engine::Weak<Commics> commics;

  // After the tumblr's callback, which is added at creation.
  void Start() override;
  void complete();
};
