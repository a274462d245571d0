#pragma once
#include "level/grid/IGameElement.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Hedges {

// A wall on its cell that a floor button lowers: raised it is the kind "Hedge" and solid;
// lowered it is "HedgeHide", which walkers and boxes may cross, and lets everything through.
// It registers 0.1 s after it starts.
class Hedge : public IGameElement {
 public:
  BM_CLONEABLE(Hedge)
  Hedge() = default;
  Hedge(const Hedge& o) : IGameElement(o) {}  // a copy starts raised and unregistered

  engine::Animator* animator = nullptr;
  engine::Collider* wall = nullptr;      // solid while raised
  engine::GameObject* sparks = nullptr;  // crackle only while raised
  bool deactivate = false;               // lowered

  void Hide();
  // Rising on an occupied cell first moves the mower or walker standing there to a neighbour.
  void Show();
  void initialize();

  void Awake() override;
  void Start() override;

 private:
  void PushOut(engine::Transform& t);
  engine::Routine InitializeLater();
  bool registered_ = false;
};

}  // namespace Hedges
