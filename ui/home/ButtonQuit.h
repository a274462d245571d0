#pragma once
#include "engine/core/Component.h"

// Ends the game through the quit scene.
class ButtonQuit : public engine::Component {
 public:
  BM_CLONEABLE(ButtonQuit)

  void quit();
  void Awake() override;
};
