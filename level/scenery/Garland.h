#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A chain of lamps lit one at a time, half a second each, running along the chain from a random
// lamp while the garland is active. A garland without lamps does nothing.
class Garland : public engine::Component {
 public:
  static constexpr float DELAY = 0.5f;

  std::vector<engine::GameObject*> lamps;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Run(int first);
  engine::RoutineHandle routine_;
};
