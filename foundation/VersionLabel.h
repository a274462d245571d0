#pragma once
#include <string>

#include "engine/core/Component.h"

// Shows the game's name and version on its object's label.
class VersionLabel : public engine::Component {
 public:
  static std::string Text();  // "TURFER v.1.0.0"
  void Awake() override;
  BM_CLONEABLE(VersionLabel)
};
