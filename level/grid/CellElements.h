#pragma once
#include "level/grid/IGameElement.h"

// The simple cell elements: each sets its kind and registers its cell when it starts.
class FreeCell : public IGameElement {
 public:
  BM_CLONEABLE(FreeCell)
  void Start() override;
};

class BorderElement : public IGameElement {
 public:
  BM_CLONEABLE(BorderElement)
  void Start() override;
};

class Tree : public IGameElement {
 public:
  BM_CLONEABLE(Tree)
  void Start() override;
};

class Stone : public IGameElement {
 public:
  BM_CLONEABLE(Stone)
  void Start() override;
};

class Sand : public IGameElement {
 public:
  BM_CLONEABLE(Sand)
  void Start() override;
};

class Driftwood : public IGameElement {
 public:
  BM_CLONEABLE(Driftwood)
  void Start() override;
};

// Keeps the kind set on it ("Resource" expected).
class Resource : public IGameElement {
 public:
  BM_CLONEABLE(Resource)
  void Start() override;
};
