#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// On comic scenes: after a while opens a campaign level.
class LevelAutoOpen : public engine::Component {
 public:
  float delayToOpenLevel = 5;
  uint8_t numLevel = 0;
  bool goToNextLevel = false;

  void Start() override;

 private:
  engine::Routine Open();
};
