/*
 * A click handler component that hooks itself to its Button in Awake.
 */
#pragma once
#include "engine/core/Component.h"

// Goes home.
class ButtonHome : public engine::Component {
 public:
  BM_CLONEABLE(ButtonHome)

  void openStartScreen();
  void Awake() override;
};
