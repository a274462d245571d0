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
bool SameBits(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }
}  // namespace

void Collider::CheckChain(bool& sameParents, bool& samePlaces) const {
  sameParents = samePlaces = false;
  if (!chainValid_) return;
  const Transform* t = &transform();
  for (const Link& l : chain_) {
    if (l.t != t) return;
    t = t->parent();
  }
  if (t) return;
  sameParents = true;
  for (const Link& l : chain_)
    if (!SameBits(&l.position, &l.t->localPosition(), sizeof(glm::vec3)) ||
        !SameBits(&l.rotation, &l.t->localRotation(), sizeof(glm::quat)) ||
        !SameBits(&l.scale, &l.t->localScale(), sizeof(glm::vec3)))
      return;
  samePlaces = true;
}

void Collider::FillChain() const {
  chain_.clear();
  for (const Transform* t = &transform(); t; t = t->parent())
    chain_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
  chainValid_ = true;
}

Rigidbody* Collider::attachedRigidbody() const {
  // Kept only while registered: then the chain is active and every body on it has had its
  // create and enable calls, which is what moves the body generation on.
  if (physics_) {
    bool sameParents, samePlaces;
    CheckChain(sameParents, samePlaces);
    if (sameParents && bodyGeneration_ == Rigidbody::generation()) return body_;
  }
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  rb = rb && rb->simulated() ? rb : nullptr;
  if (physics_) {
    bool sameParents, samePlaces;
    CheckChain(sameParents, samePlaces);
    if (!sameParents) {
      FillChain();
      boundsValid_ = false;
    }
    body_ = rb;
    bodyGeneration_ = Rigidbody::generation();
  }
  return rb;
}

Bounds Collider::bounds() const {
  bool sameParents, samePlaces;
  CheckChain(sameParents, samePlaces);
  if (samePlaces && boundsValid_ && shape == boundsShape_ && radius == boundsRadius_ &&
      SameBits(&center, &boundsCenter_, sizeof(glm::vec3)) && SameBits(&size, &boundsSize_, sizeof(glm::vec3)))
    return bounds_;

  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1));
  glm::vec3 h;
  if (shape == Shape::Box) {
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 3; ++i)
      h[i] = std::fabs(m[0][i]) * std::fabs(half.x) + std::fabs(m[1][i]) * std::fabs(half.y) +
             std::fabs(m[2][i]) * std::fabs(half.z);
  } else {
    const float s =
        std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    h = glm::vec3(std::fabs(radius) * s);
  }
  bounds_ = {c - h, c + h};

  if (!sameParents) {
    FillChain();
    bodyGeneration_ = 0;  // the parents changed: look the body up again
  } else if (!samePlaces) {
    for (Link& l : chain_) {
      l.position = l.t->localPosition();
      l.rotation = l.t->localRotation();
      l.scale = l.t->localScale();
    }
  }
  boundsValid_ = true;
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
  const float r = b.extents().x;
  const glm::vec3 d = p - c;
  const float len = glm::length(d);
  return len <= r ? p : c + d * (r / len);
}

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
