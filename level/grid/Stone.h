/*
 * A grid element whose Start fixes the kind as stone.
 */
#pragma once
#include "level/grid/IGameElement.h"

class Stone : public IGameElement {
 public:
  BM_CLONEABLE(Stone)
  void Start() override;
};
