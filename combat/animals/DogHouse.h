#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class Dog;

// The kennel's watch over its area: the mower, a monster or a moving breakable object (not a
// quadrocopter) coming in sends the dog inside, and counts a scared dog; when the last has left
// it comes out. An intruder is counted once however many of its colliders touch the area, and
// one switched off or gone inside (which leaves without a word) is dropped at the next leaving.
class DogHouse : public engine::Component {
 public:
  Dog* dog = nullptr;
  int numRivals = 0;

  static bool Intruder(const engine::GameObject& g);

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  BM_CLONEABLE(DogHouse)

 private:
  bool Counted(const engine::GameObject* g) const;
  void CountIntruders();
  std::vector<engine::Weak<engine::Collider>> inside_;
};
