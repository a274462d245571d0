#pragma once
#include "engine/core/Component.h"

// Marks its cell as one where thorns never rise at random.
class ThornsException : public engine::Component {
 public:
  void Start() override;
  BM_CLONEABLE(ThornsException)
};
