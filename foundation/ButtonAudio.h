#pragma once
#include "engine/core/Component.h"

// Plays the interface's button sound when its object's button is clicked.
class ButtonAudio : public engine::Component {
 public:
  BM_CLONEABLE(ButtonAudio)
  void Start() override;
  void OnClick();
};
