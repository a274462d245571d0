#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Physics;
class Rigidbody;

// Axis-aligned bounds in world space.
struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

// A shape on a scene object: a box (center, size) or a sphere (center, radius), both in the
// object's local space. Boxes stay upright: a turned box takes the bounds of its turned corners,
// which is exact for the quarter turns used on the lawn. A trigger reports overlaps and never
// blocks; a solid blocks velocity-driven bodies.
//
// Colliders without a Rigidbody in their parents are static. Contacts need a body on at least
// one side (triggers: any body; solids: a velocity-driven one).
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere };

  Collider();
  explicit Collider(Shape s);
  Collider(const Collider& o);
  ~Collider() override;
  BM_CLONEABLE(Collider)

  Shape shape = Shape::Box;
  glm::vec3 center{0};
  glm::vec3 size{1};    // box
  float radius = 0.5f;  // sphere
  bool isTrigger = false;

  // The enabled body this collider moves with (on its object or a parent), or null.
  Rigidbody* attachedRigidbody() const;
  // World bounds now.
  Bounds bounds() const;
  // Point on or in the collider nearest to p (p itself when inside).
  glm::vec3 ClosestPoint(const glm::vec3& p) const;

  // Creation order: contacts are reported in this order.
  uint64_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // The newest change stamps on the chain from this collider's object up to its root.
  void ChainStamps(uint64_t& changed, uint64_t& reparented) const;
  // bounds() given the chain's newest change stamp.
  Bounds BoundsAfterCheck(uint64_t changed) const;
  // The body and the bounds for a physics step, with one walk of the chain.
  void StepState(Rigidbody*& body, Bounds& bounds) const;

  uint64_t id_;
  Physics* physics_ = nullptr;  // set while registered
  // The body and the bounds are asked for by every physics step, and finding them means a walk
  // up the parents with a type check per component, and a matrix per level. They only change
  // when the chain or a body changes, so they are kept until then.
  mutable Rigidbody* body_ = nullptr;
  mutable uint64_t bodyGeneration_ = 0;  // 0: not looked up
  mutable uint64_t bodyAt_ = 0;          // transform clock when body_ was found
  mutable Bounds bounds_;
  mutable bool boundsValid_ = false;
  mutable uint64_t boundsAt_ = 0;  // transform clock when bounds_ was made
  mutable Shape boundsShape_ = Shape::Box;
  mutable glm::vec3 boundsCenter_{0}, boundsSize_{0};
  mutable float boundsRadius_ = 0;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Box) {}
  explicit BoxCollider(const glm::vec3& sz, const glm::vec3& c = glm::vec3(0)) : Collider(Shape::Box) {
    size = sz;
    center = c;
  }
  BM_CLONEABLE(BoxCollider)
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Shape::Sphere) {}
  explicit SphereCollider(float r, const glm::vec3& c = glm::vec3(0)) : Collider(Shape::Sphere) {
    radius = r;
    center = c;
  }
  BM_CLONEABLE(SphereCollider)
};

}  // namespace engine
