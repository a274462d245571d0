#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextColliderId{1};
}

Collider::Collider() : id_(g_nextColliderId++) {}
Collider::Collider(Shape s) : shape(s), id_(g_nextColliderId++) {}
Collider::Collider(const Collider& o)
    : Component(o), shape(o.shape), center(o.center), size(o.size), radius(o.radius),
      isTrigger(o.isTrigger), id_(g_nextColliderId++) {}

Collider::~Collider() {
  if (physics_) physics_->Remove(this);
}

void Collider::OnEnable() { Physics::Instance().Add(this); }
void Collider::OnDisable() {
  if (physics_) physics_->Remove(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  return rb && rb->simulated() ? rb : nullptr;
}

Bounds Collider::bounds() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1));
  glm::vec3 h;
  if (shape == Shape::Box) {
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 3; ++i)
      h[i] = std::fabs(m[0][i]) * std::fabs(half.x) + std::fabs(m[1][i]) * std::fabs(half.y) +
             std::fabs(m[2][i]) * std::fabs(half.z);
  } else {
    const float s = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                              glm::length(glm::vec3(m[2]))});
    h = glm::vec3(std::fabs(radius) * s);
  }
  return {c - h, c + h};
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& p) const {
  const Bounds b = bounds();
  if (shape == Shape::Box) return glm::clamp(p, b.min, b.max);
  const glm::vec3 c = b.center();
  const float r = b.extents().x;
  const glm::vec3 d = p - c;
  const float len = glm::length(d);
  return len <= r ? p : c + d * (r / len);
}

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
