/*
 * A grid element that gets its kind in its own Start.
 */
#pragma once
#include "level/grid/IGameElement.h"

class Sand : public IGameElement {
 public:
  BM_CLONEABLE(Sand)
  void Start() override;
};
