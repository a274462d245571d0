/*
 * A cell element that takes the driftwood kind on starting.
 */
#pragma once
#include "level/grid/IGameElement.h"

class Driftwood : public IGameElement {
 public:
  BM_CLONEABLE(Driftwood)
  void Start() override;
};
