/*
 * Gives box and sphere colliders their world bounds, nearest point and attached body, and
 * registers them with Physics while enabled. Body and bounds are cached, because a physics step
 * asks for them through StepState. ChainStamps collects the newest change stamps from the object
 * up to its root, and a cached value is reused only while those stamps are no newer than the
 * value.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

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
// The copy gets its own id and takes over neither the registration nor the caches; it registers
// through its own OnEnable.
Collider::Collider(const Collider& o)
    : Component(o),
      shape(o.shape),
      center(o.center),
      size(o.size),
      radius(o.radius),
      isTrigger(o.isTrigger),
      id_(g_nextColliderId++) {}

Collider::~Collider() {
  if (physics_) physics_->Remove(this);
}

void Collider::OnEnable() { Physics::Instance().Add(this); }
void Collider::OnDisable() {
  if (physics_) physics_->Remove(this);
}

namespace {
// Bit for bit, inline: this runs for every collider at every physics step.
template <class V>
bool SameWords(const V& a, const V& b) {
  // The loop compares whole 32-bit words, so a size that is no multiple of 4 would not fit the
  // arrays. Comparing bits makes 0 and -0 differ, which costs only a recomputation.
  static_assert(sizeof(V) % 4 == 0);
  uint32_t x[sizeof(V) / 4], y[sizeof(V) / 4];
  std::memcpy(x, &a, sizeof(V));
  std::memcpy(y, &b, sizeof(V));
  for (size_t i = 0; i < sizeof(V) / 4; ++i)
    if (x[i] != y[i]) return false;
  return true;
}
}  // namespace

void Collider::ChainStamps(uint64_t& changed, uint64_t& reparented) const {
  changed = reparented = 0;
  // Parents count too, since moving or reparenting any of them changes this collider's world
  // placement.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    changed = std::max(changed, t->changedAt());
    reparented = std::max(reparented, t->reparentedAt());
  }
}

void Collider::StepState(Rigidbody*& body, Bounds& b) const {
  uint64_t changed, reparented;
  ChainStamps(changed, reparented);
  body = physics_ && reparented <= bodyAt_ && bodyGeneration_ == Rigidbody::generation() ? body_ : attachedRigidbody();
  b = BoundsAfterCheck(changed);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Kept only while registered: then the chain is active and every body on it has had its
  // create and enable calls, which is what moves the body generation on.
  if (physics_ && bodyGeneration_ == Rigidbody::generation()) {
    uint64_t changed, reparented;
    ChainStamps(changed, reparented);
    if (reparented <= bodyAt_) return body_;
  }
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  // A body that is not simulated counts as none; the search does not go on to one further up.
  rb = rb && rb->simulated() ? rb : nullptr;
  if (physics_) {
    // A null result is stored as well, which spares static colliders the repeated search.
    body_ = rb;
    bodyGeneration_ = Rigidbody::generation();
    bodyAt_ = Transform::clock();
  }
  return rb;
}

Bounds Collider::bounds() const {
  uint64_t changed, reparented;
  ChainStamps(changed, reparented);
  return BoundsAfterCheck(changed);
}

Bounds Collider::BoundsAfterCheck(uint64_t changed) const {
  // shape, center, size and radius are public and can be written without notice, so they are
  // compared with the values the bounds were made from.
  if (boundsValid_ && changed <= boundsAt_ && shape == boundsShape_ && radius == boundsRadius_ &&
      SameWords(center, boundsCenter_) && SameWords(size, boundsSize_))
    return bounds_;

  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1));
  glm::vec3 h;
  if (shape == Shape::Box) {
    // Each world axis sums the absolute shares of the three local half sizes. A box of size (2, 1,
    // 4) with a quarter turn about y has half sizes (1, 0.5, 2) and gets h = (2, 0.5, 1).
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 3; ++i)
      h[i] = std::fabs(m[0][i]) * std::fabs(half.x) + std::fabs(m[1][i]) * std::fabs(half.y) +
             std::fabs(m[2][i]) * std::fabs(half.z);
  } else {
    // The largest axis scale is used for all axes, so the shape stays a sphere: radius 0.5 under
    // scale (1, 2, 1) gives 1.
    const float s =
        std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    h = glm::vec3(std::fabs(radius) * s);
  }
  bounds_ = {c - h, c + h};
  boundsValid_ = true;
  boundsAt_ = Transform::clock();
  boundsShape_ = shape;
  boundsCenter_ = center;
  boundsSize_ = size;
  boundsRadius_ = radius;
  return bounds_;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& p) const {
  const Bounds b = bounds();
  if (shape == Shape::Box) return glm::clamp(p, b.min, b.max);
  const glm::vec3 c = b.center();
  // Any axis would do, as a sphere's bounds have the same extent on all three.
  const float r = b.extents().x;
  const glm::vec3 d = p - c;
  const float len = glm::length(d);
  // A point at the center has len 0 and returns through the first branch, so the division does not
  // see a zero.
  return len <= r ? p : c + d * (r / len);
}

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
