#pragma once
#include "engine/core/Component.h"

// The reset scene: forgets every stored value, brings the process's cached values back in line
// with the empty store, and returns home.
class ResetGame : public engine::Component {
 public:
  void Start() override;
};
