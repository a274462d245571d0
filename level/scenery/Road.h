#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "foundation/ObjectsPool.h"

namespace engine {
struct Prefab;
class Transform;
}  // namespace engine

// A road beside the lawn, pure scenery: cars picked from its lists drive from the start to the
// finish at random intervals of game time, before, during and after play.
class Road : public engine::Component {
 public:
  engine::Transform* startPosition = nullptr;
  engine::Transform* finishPosition = nullptr;
  float minDelay = 3;
  float maxDelay = 10;
  float velocity = 6;
  // Car templates; the object named "Tank" drives at half speed.
  std::vector<const engine::Prefab*> cars, sportCars, racingCars, militaryCars;
  // The cars' yaw, from the road's direction.
  float vectorCar = 0;
  ObjectsPool pool;

  // The yaw of cars going from one end to the other: 0, 180, 90 or 270 along the axes, 0 off them.
  static float Yaw(const glm::vec3& from, const glm::vec3& to);

  // Starts one more stream of cars beside the first.
  void push();
  void createCar();
  // The list for this level set and mower, then a template of it; null when the list is empty.
  const engine::Prefab* SelectCar();

  void Awake() override;

 private:
  engine::Routine Stream();
};
