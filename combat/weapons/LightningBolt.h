#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A jagged bolt of light between two points, redrawn a few times while it flashes; then it
// hides itself. Its own random source keeps the game's seeded sequence untouched.
class LightningBolt : public engine::Component {
 public:
  static constexpr int SEGMENTS = 9;

  engine::Weak<engine::GameObject> startPoint;
  engine::Weak<engine::GameObject> endPoint;
  glm::vec4 colour{0.55f, 0.85f, 1, 1};
  float duration = 0.3f;  // real seconds of flashing

  // Flashes for the duration, from now.
  void Flash(float seconds);
  bool flashing() const { return left_ > 0; }

  void Awake() override;
  void Update() override;

 private:
  void Redraw();
  float Rand();
  std::vector<engine::GameObject*> segments_;
  float left_ = 0;
  float redraw_ = 0;
  uint64_t rng_ = 0x9e3779b97f4a7c15ull;
};
