/*
 * Stores a body's velocities and ties its lifetime to the world's Physics. Enabling registers a
 * raw pointer there, which disabling or destruction takes out again. Creation, copying and
 * destruction also bump one shared generation counter, which tells when the set of bodies has
 * changed.
 */
#include "engine/physics/Rigidbody.h"

#include <atomic>

#include "engine/physics/Physics.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextBodyId{1};
// Starts at 1 because Physics::Add resets a collider's bodyGeneration_ to 0 to mean nothing kept.
std::atomic<uint64_t> g_generation{1};

glm::vec3 Masked(glm::vec3 v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
  if (HasAny(c, x)) v.x = 0;
  if (HasAny(c, y)) v.y = 0;
  if (HasAny(c, z)) v.z = 0;
  return v;
}
}  // namespace

uint64_t Rigidbody::generation() { return g_generation.load(std::memory_order_relaxed); }
void Rigidbody::Changed() { g_generation.fetch_add(1, std::memory_order_relaxed); }

Rigidbody::Rigidbody() : id_(g_nextBodyId++) { Changed(); }
// physics_ is not copied, and the id is new because Physics sorts and searches bodies by unique
// id.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      isKinematic(o.isKinematic),
      useGravity(o.useGravity),
      detectCollisions(o.detectCollisions),
      constraints(o.constraints),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_),
      id_(g_nextBodyId++) {
  Changed();
}

Rigidbody::~Rigidbody() {
  if (physics_) physics_->Remove(this);
  Changed();
}

void Rigidbody::setVelocity(const glm::vec3& v) { velocity_ = v; }
void Rigidbody::setAngularVelocity(const glm::vec3& w) { angularVelocity_ = w; }

glm::vec3 Rigidbody::velocity() const {
  return Masked(velocity_, constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
}
// Masks only the result: a stored spin survives freezing and returns once the axis is freed.
glm::vec3 Rigidbody::angularVelocity() const {
  return Masked(angularVelocity_, constraints, RigidbodyConstraints::FreezeRotationX,
                RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
}

void Rigidbody::OnEnable() { Physics::Instance().Add(this); }
void Rigidbody::OnDisable() {
  // Null if ~Physics ran first.
  if (physics_) physics_->Remove(this);
}
// A destroyed body is skipped by the parent search at once, before it is freed.
void Rigidbody::OnDestroy() { Changed(); }

}  // namespace engine
