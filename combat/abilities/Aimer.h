#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class Rival;

// A red target ring with a small bomb over it that keeps to one monster while it is shown (the
// bomb mode's marks). It keeps its own height.
class Aimer : public engine::Component {
 public:
  engine::Weak<Rival> rival;
  engine::Transform* iconBomb = nullptr;

  void init(Rival* _rival);
  void OnEnable() override;

  // A hidden aimer, drawn in code.
  static Aimer* Build();

 private:
  void MoveToRival();
  engine::Routine Follow();
};
