#pragma once
#include "level/grid/IGameElement.h"

// The simple cell elements: each sets its kind and registers its cell when it starts.
class FreeCell : public IGameElement {
 public:
  BM_CLONEABLE(FreeCell)
  void Start() override;
};
