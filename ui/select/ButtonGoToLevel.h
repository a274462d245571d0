#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// A button that goes home, back to the level selection, or to a campaign level (a given one or
// the next) without its comic.
class ButtonGoToLevel : public engine::Component {
 public:
  BM_CLONEABLE(ButtonGoToLevel)
  uint8_t numLevel = 1;
  bool goToMainScreen = false;
  bool goToNextLevel = false;

  void GoToLevel();
  void Awake() override;
};
