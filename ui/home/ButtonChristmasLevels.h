#pragma once
#include "engine/core/Component.h"

// Goes to the level selection, where the Christmas set has its tab.
class ButtonChristmasLevels : public engine::Component {
 public:
  BM_CLONEABLE(ButtonChristmasLevels)

  void OpenChristmasLevels();
  void Awake() override;
};
