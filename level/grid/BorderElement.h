/*
 * A grid element that adds only cloning and its Start().
 */
#pragma once
#include "level/grid/IGameElement.h"

class BorderElement : public IGameElement {
 public:
  BM_CLONEABLE(BorderElement)
  void Start() override;
};
