/*
 * Raises and lowers a spike trap while keeping the level grid in step with it. Both Activate forms
 * go through Rise, which remembers the cell's kind and registers the trap there; Deactivate puts
 * the kind back. Animator events drive the rest: EnableCollider arms the trap once it is up, and
 * Hide puts the object away once it is down. activeState_ tells the two phases apart, so an event
 * that arrives late for the other phase does nothing.
 */
#include "combat/hazards/Thorns.h"

#include <vector>

#include "combat/hazards/HazardLooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "foundation/ObjectsPool.h"
#include "level/flow/NeighbourState.h"
#include "level/grid/LevelDataController.h"
#include "level/mower/AudioController.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;
using Modules::Point;

namespace {

// Grass cut while a trap covered it could not free its cell: the trap gives back grass only
// where a tile still stands.
bool GrassStands(const Point& p) {
  // The ray starts at height 3 and runs 4 units down, so it covers the cell's centre from 3 to -1.
  const glm::vec3 above(static_cast<float>(p.x), 3.f, static_cast<float>(p.z));
  for (const engine::RaycastHit& h : engine::Physics::RaycastAll(above, glm::vec3(0, -1, 0), 4.f, true)) {
    const engine::GameObject* g = h.gameObject();
    if (g && g->activeInHierarchy() && g->tag() == GEL::GRASS) return true;
  }
  return false;
}

}  // namespace

void Thorns::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  if (animator) {
    animator->SetEventHandler("EnableCollider", std::function<void()>([this] { EnableCollider(); }));
    animator->SetEventHandler("Hide", std::function<void()>([this] { Hide(); }));
  }
  // The trap is harmless until the rise ends and EnableCollider switches this on.
  if (boxCollider) boxCollider->setEnabled(false);
}

Point Thorns::point() const { return Point::GetPoint(transform()); }

bool Thorns::Activate() {
  // Spots a box or a pickup has taken since the list was made are passed over and go back.
  std::vector<Point> passed;
  std::optional<glm::vec3> spot;
  while ((spot = LevelDataController::GetRandomFreePosForThorn())) {
    const Point p = Point::GetPoint(*spot);
    if (LevelDataController::IsFreeOrGrassCell(p)) break;
    passed.push_back(p);
  }
  // Handed back only after the search. Returned inside the loop, a taken spot could be drawn again
  // and the search might not end.
  for (const Point& p : passed) LevelDataController::ComebackPointFromThron(p);
  if (!spot) return false;
  Rise(*spot, true);
  return true;
}

void Thorns::Activate(const glm::vec3& position) { Rise(position, false); }

void Thorns::Rise(const glm::vec3& position, bool fromSpots) {
  activeState_ = true;
  autoDeactivate = false;
  fromSpots_ = fromSpots;
  transform().setPosition(position);
  // The cell is stored because Deactivate must restore this one, even if the object has moved
  // since.
  at_ = point();
  const std::string* kind = LevelDataController::root() ? LevelDataController::root()->CellKind(at_) : nullptr;
  // Read before the cell is registered as THORNS, or the old kind would be lost. An unknown kind,
  // or thorns already there, counts as free, so sinking does not leave a thorn cell behind.
  covered_ = kind && *kind != GEL::THORNS ? *kind : GEL::FREE;
  LevelDataController::RegisterCell(at_, GEL::THORNS);
  gameObject()->SetActive(true);
  if (boxCollider) boxCollider->setEnabled(false);
  if (animator) animator->SetTrigger("Activate");
}

// Rise clears autoDeactivate, so the timer settings must follow Activate. The delay starts
// counting when the rise ends, not here.
void Thorns::ActivateToPos(const glm::vec3& position, float timeToDeactivate) {
  Activate(position);
  autoDeactivate = true;
  delayToDectivate = timeToDeactivate;
}

void Thorns::EnableCollider() {
  if (!activeState_) return;
  if (boxCollider) boxCollider->setEnabled(true);
  if (autoDeactivate) StartRoutine(DeactivateLater());
}

engine::Routine Thorns::DeactivateLater() {
  co_await engine::WaitForSeconds(delayToDectivate);
  Deactivate();
}

void Thorns::Deactivate() {
  if (!activeState_) return;
  activeState_ = false;
  if (LevelDataController* grid = LevelDataController::root()) {
    const std::string* kind = grid->CellKind(at_);
    // If something else has claimed the cell meanwhile, its kind is left as it is.
    if (kind && *kind == GEL::THORNS) {
      const bool grass = covered_ == GEL::GRASS || covered_ == GEL::GRASS_BLOCK_BOX_MOVING;
      // A trap that rose over grass which was then cut restores FREE instead of GRASS; kinds other
      // than the two grass ones return unchanged.
      LevelDataController::RegisterCell(at_, grass && !GrassStands(at_) ? GEL::FREE : covered_);
    }
  }
  if (fromSpots_) LevelDataController::ComebackPointFromThron(at_);
  fromSpots_ = false;
  if (boxCollider) boxCollider->setEnabled(false);
  // Ends a pending DeactivateLater, which could otherwise lower the trap too soon after its next
  // rise.
  StopAllRoutines();
  if (animator) animator->SetTrigger("Deactivate");
}

void Thorns::Hide() {
  if (activeState_) return;  // risen again while it sank
  if (auto* pooled = GetComponent<ObjectAddedInPool>())
    pooled->destroy();
  else
    gameObject()->SetActive(false);
}

void Thorns::OnTriggerEnter(engine::Collider& other) {
  const std::string& tag = other.gameObject()->tag();
  if (tag == GEL::TURFER) {
    DestroyObj(*other.gameObject());
    Deactivate();
  } else if (tag == GEL::BULLET_DRONE_GUN || tag == GEL::LASER || tag == GEL::EXPLOSION) {
    Deactivate();
  }
}

// A shielded or invulnerable mower lowers the trap before the crash is reported. When called from
// OnTriggerEnter, the second Deactivate there finds the trap already lowered and returns.
void Thorns::DestroyObj(engine::GameObject& subject) {
  Turfer* mower = subject.GetComponent<Turfer>();
  if (!mower) return;
  if (mower->forceFieldEnabled() || mower->forceFieldBlueEnabled() || NeighbourState::AbilityInvulnerability())
    Deactivate();
  if (auto* sound = mower->audioController()) sound->playDriftwood();
  mower->crash(energyDamage);
}

const engine::Prefab& Thorns::Template() {
  static const engine::Prefab p{TEMPLATE, HazardLooks::BuildThorns};
  return p;
}
