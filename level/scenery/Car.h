#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class KelvoTween;

// One car of a road: driven by a tween at its speed from the road's start to its finish, it
// honks now and then, keeps behind a slower car (tag "Car") and goes back to its pool at the end.
class Car : public engine::Component {
 public:
  static constexpr const char* TAG = "Car";
  static constexpr const char* TANK = "Tank";
  // A horn is due when a draw from 0..99 is at most this: 11 chances in 100.
  static constexpr int shanceHornPercent = 10;

  std::vector<std::shared_ptr<engine::AudioClip>> klaxons;
  engine::AudioSource* audioSource = nullptr;
  KelvoTween* tween = nullptr;
  float velocity = 0;
  glm::vec3 from{0}, where{0};

  void setStartPos(const glm::vec3& start, float speed, float vector);
  void move(const glm::vec3& end);
  void changeVelocity(float speed);
  void horn();
  void destroyCar();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Car() = default;
  Car(const Car& o) : engine::Component(o), klaxons(o.klaxons) {}
  BM_CLONEABLE(Car)
};
