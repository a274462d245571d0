#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The persistent canvas: its windows and panels live across scenes. Each listed object is
// activated once so that it can register itself, then hidden again (all but "Preloader").
class CanvasForever : public engine::Component {
 public:
  static inline engine::Weak<CanvasForever> instance;
  std::vector<engine::Weak<engine::GameObject>> instanceObjects;

  void Awake() override;
  void Start() override;
};
