#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Physics;

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

// Makes its object (and the colliders under it) a moving body. A kinematic body is moved only by
// code (tweens, setPosition): it is never pushed and pushes nothing, but it takes part in
// contacts, met where it stands at each step (the game's tweened movers go well under a cell a
// step, so they are not swept). Otherwise the body is velocity-driven: each physics step it moves by its velocity
// (plus gravity when on), is stopped by solids with the least push-out and no bounce, and
// sweeps its path so that a fast body cannot pass through a thin collider.
class Rigidbody : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& o);
  ~Rigidbody() override;
  BM_CLONEABLE(Rigidbody)

  bool isKinematic = false;
  bool useGravity = false;
  bool detectCollisions = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // World units per second; frozen axes read 0.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  // Radians per second about the world axes; frozen axes read 0.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& w);

  uint64_t id() const { return id_; }
  // Taking part in a world's physics (enabled on an active object).
  bool simulated() const { return physics_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Moves on whenever a body is made, destroyed, or starts or stops taking part; colliders keep
  // their found body until then.
  static uint64_t generation();

 private:
  friend class Physics;
  static void Changed();
  glm::vec3 velocity_{0};
  glm::vec3 angularVelocity_{0};
  uint64_t id_;
  Physics* physics_ = nullptr;
};

}  // namespace engine
