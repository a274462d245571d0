#pragma once
#include "engine/core/GameObject.h"
#include "level/grid/IGameElement.h"

// A sprinkler on its cell: the mower knocks it over once, and it turns into a fountain.
class Spray : public IGameElement {
 public:
  BM_CLONEABLE(Spray)
  engine::GameObject* spray = nullptr;
  engine::GameObject* fountain = nullptr;
  float angularVelocity = 10;
  bool isCut() const { return cut_; }

  void cut();
  void Start() override;

 private:
  bool cut_ = false;
};
