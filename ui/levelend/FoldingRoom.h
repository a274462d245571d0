#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A part of a panel that has a room of its own across the panel's middle (the continue offer):
// while the part is hidden the panel closes up over the room, so a screen without it has no
// empty middle. The panel's other children move towards the middle by half the room; those
// centred on it (the panel's middle pieces) lose the room's height.
class FoldingRoom : public engine::Component {
 public:
  BM_CLONEABLE(FoldingRoom)
  engine::GameObject* panel = nullptr;
  float room = 0;

  void OnEnable() override { Fold(false); }
  void OnDisable() override { Fold(true); }
  void Fold(bool fold);
  bool folded() const { return folded_; }

 private:
  bool folded_ = false;
};
