/*
 * Declares a cloneable grid element with its own start step.
 */
#pragma once
#include "level/grid/IGameElement.h"

class Tree : public IGameElement {
 public:
  BM_CLONEABLE(Tree)
  void Start() override;
};
