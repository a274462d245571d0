#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/walkers/AnimalWalking.h"

namespace engine {
class AudioClip;
}

// A cat strolling its waypoints on the lawn; touched by the mower or a blast it meows, runs off
// along its escape path at velocityGoWay and is gone. It is scared once.
class Cat : public AnimalWalking {
 public:
  std::vector<glm::vec3> pointsWay;  // the escape path
  float velocityGoWay = 4;
  std::shared_ptr<engine::AudioClip> meow;

  bool fleeing() const { return going; }

  void OnTriggerEnter(engine::Collider& other) override;

  Cat() = default;
  Cat(const Cat& o) : AnimalWalking(o), pointsWay(o.pointsWay), velocityGoWay(o.velocityGoWay), meow(o.meow) {}
  BM_CLONEABLE(Cat)

 private:
  engine::Routine goTo();
};
