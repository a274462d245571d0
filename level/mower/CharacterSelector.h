#pragma once
#include "engine/core/Component.h"

// Creates the selected mower in the level scene.
class CharacterSelector : public engine::Component {
 public:
  void Awake() override;
};
