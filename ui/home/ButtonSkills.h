#pragma once
#include "engine/core/Component.h"

// Opens the skills overview.
class ButtonSkills : public engine::Component {
 public:
  BM_CLONEABLE(ButtonSkills)

  void Open();
  void Awake() override;
};
