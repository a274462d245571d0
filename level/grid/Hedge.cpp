/*
 * Raises and lowers a wall while keeping its grid cell, collider, animation and sparks in step.
 * The deactivate flag holds the state, so a repeated Hide or Show does nothing. Either may come
 * before the delayed registration; the grid is then left alone until initialize reports the state.
 */
#include "level/grid/Hedge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "foundation/GameElementsList.h"
#include "level/grid/LevelDataController.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

namespace Hedges {

void Hedge::Awake() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (animator) animator->setEnabled(true);
  type = GEL::HEDGE;
}

void Hedge::Start() { StartRoutine(InitializeLater()); }

engine::Routine Hedge::InitializeLater() {
  co_await engine::WaitForSeconds(0.1);
  initialize();
}

void Hedge::initialize() {
  type = GEL::HEDGE;
  init();
  registered_ = true;
  // Lowered before it first registered: its cell says so.
  if (deactivate) LevelDataController::RegisterCell(point, GEL::HEDGE_HIDE);
}

void Hedge::Hide() {
  if (deactivate) return;
  deactivate = true;
  if (animator) animator->SetTrigger("Hide");
  if (wall) wall->setEnabled(false);
  if (sparks) sparks->SetActive(false);
  if (registered_) LevelDataController::RegisterCell(point, GEL::HEDGE_HIDE);
}

void Hedge::Show() {
  if (!deactivate) return;
  deactivate = false;
  if (animator) animator->SetTrigger("Show");
  // init fills in point, so before registration the cell has to come from the transform.
  const Modules::Point here = registered_ ? point : getPoint();
  // Occupants are moved before the cell is marked as a wall and the collider returns, or the wall
  // would close around them.
  if (Turfer* m = Turfer::root(); m && m->GetPoint() == here) PushOut(m->transform());
  if (LevelDataController* grid = LevelDataController::root())
    for (const auto& w : grid->dynamicalObstacles)
      if (IGameElement* e = w.get(); e && e != this && e->GetPoint() == here) PushOut(e->transform());
  if (registered_) LevelDataController::RegisterCell(point, type);
  if (wall) wall->setEnabled(true);
  if (sparks) sparks->SetActive(true);
}

// To the open neighbour nearest to where it stands, so it goes back the way it came.
void Hedge::PushOut(engine::Transform& t) {
  const glm::vec3 at = t.position();
  const Modules::Point here = getPoint();
  const Modules::Point steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const Modules::Point* best = nullptr;
  float bestDistance = 0;
  for (const Modules::Point& s : steps) {
    const Modules::Point n = here + s;
    if (!LevelDataController::AccessToMovePoint(n, false)) continue;
    // For a hedge on (3, 4) and an occupant at (3.3, 4), cell (4, 4) is 0.7 away and (2, 4) is
    // 1.3, so it goes to (4, 4). On a tie the earlier step wins.
    const float d = std::hypot(static_cast<float>(n.x) - at.x, static_cast<float>(n.z) - at.z);
    if (!best || d < bestDistance) {
      best = &s;
      bestDistance = d;
    }
  }
  // With no open neighbour the occupant stays where it is.
  if (!best) return;
  const Modules::Point n = here + *best;
  t.setPosition(glm::vec3(static_cast<float>(n.x), at.y, static_cast<float>(n.z)));
}

}  // namespace Hedges
