#pragma once
#include "level/grid/IGameElement.h"

// Keeps the kind set on it ("Resource" expected).
class Resource : public IGameElement {
 public:
  BM_CLONEABLE(Resource)
  void Start() override;
};
