#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class World;

// The physics of one world. It joins the world's frame by itself the first time a collider or
// body is enabled there (or on Install), and steps only inside the engine's physics steps, so
// nothing moves or touches at time scale 0.
//
// Each step: velocity-driven bodies move in creation order (gravity, frozen axes, swept path,
// push-out from solids), then every touching pair is compared with the last step and reported
// in the order of the pair's collider ids: Enter, Stay while touching, Exit when apart. A
// collider that is disabled, deactivated or destroyed leaves its pairs silently: no Exit, and
// nothing more until it is enabled again (then an overlap is a new Enter).
class Physics : public System {
 public:
  static constexpr int kAllLayers = -1;
  // Solids closer than this count as touching, so a body resting flush against a wall stays in
  // contact instead of flickering.
  static constexpr float kContactSkin = 1e-3f;

  // The current world's physics, made on first use.
  static Physics& Instance();
  static Physics& Install() { return Instance(); }

  // Every collider the ray meets within maxDistance, nearest first (ties in collider order).
  // A collider that holds the origin is not hit. Triggers only when includeTriggers.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            bool includeTriggers, int layerMask = kAllLayers);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      bool includeTriggers, int layerMask = kAllLayers);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  static glm::vec3 gravity();
  static void setGravity(const glm::vec3& g);

  explicit Physics(World& world);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void PhysicsStep(float dt) override;

  size_t ColliderCount() const { return colliders_.size(); }
  size_t ContactCount() const { return contacts_.size(); }

  // Registration (colliders and bodies do this themselves).
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* b);
  void Remove(Rigidbody* b);

  // Internal to the step.
  struct Shape;
  struct Entry;

 private:
  struct PairKey {
    uint64_t a, b;  // collider ids, a < b
    bool trigger;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Contact {
    Weak<Collider> a, b;
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};  // from b toward a
    bool touched = false;
    bool fresh = true;
  };
  enum class EventKind { Enter, Stay, Exit };
  struct Event {
    PairKey key;
    EventKind kind;
    Weak<Collider> a, b;
    glm::vec3 point, normal;
  };

  bool PairAllowed(const Collider* a, const Collider* b) const;
  void Touch(Collider* x, Collider* y, bool trigger, const glm::vec3& point, const glm::vec3& normalTowardX);
  void MoveBody(Rigidbody* body, std::vector<Entry>& entries, float dt);
  // Broad phase of one step. Entries that stay put while bodies move (no body, or a kinematic
  // one) are sorted by their low x with a running highest high x, so a query reads only the
  // slice whose x range can meet; moving, very wide and non-finite ones are always handed out.
  void BuildSweep(const std::vector<Entry>& entries);
  void ReserveScratch();
  // Every entry that may be within margin of [lo, hi] on x (a superset), in entry order.
  void Near(const glm::vec3& lo, const glm::vec3& hi, float margin, std::vector<size_t>& out) const;
  void Dispatch(const Event& e);
  static void Receivers(Collider* c, uint8_t hook, std::vector<Weak<Component>>& out);
  bool HasContact(const PairKey& key) const;
  bool Registered(const Collider* c) const { return c && c->alive() && c->physics_ == this; }

  World* world_;
  std::vector<Collider*> colliders_;  // by id
  std::vector<Rigidbody*> bodies_;    // by id
  // By key, a sorted vector: contacts come and go every step, and a map node each would be
  // an allocation each.
  std::vector<std::pair<PairKey, Contact>> contacts_;
  std::vector<Event> events_;
  std::vector<std::vector<Weak<Component>>> receivers_;  // one list per nested dispatch
  size_t dispatchDepth_ = 0;
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
  uint32_t layerIgnore_[32] = {};
  glm::vec3 gravity_{0, -9.81f, 0};
  bool stepping_ = false;

  // Scratch of the step, kept for its capacity.
  std::vector<Entry> entries_;
  std::vector<std::pair<float, size_t>> sweep_;  // low x, entry
  std::vector<float> sweepHigh_;                 // highest high x up to here
  std::vector<size_t> moving_, always_;
  std::vector<size_t> own_, near_, candidates_;
  std::vector<Rigidbody*> movingBodies_;
  std::vector<uint8_t> entryKinds_;  // last step's: 0 swept, 1 moving, 2 always handed out
  uint64_t collidersVersion_ = 0, sweepVersion_ = ~0ull;
};

}  // namespace engine
