/*
 * Keeps one record per cell of the level and answers from it where things may stand, move or
 * appear. Callers write a kind with RegisterCell and give it up with SetFreeCell; the queries and
 * random picks read those same records. cells_ holds the records and index_ finds them by the text
 * of the point, so the two must change together. Moving obstacles are listed apart, and of the
 * queries here AccessToMovePoint alone looks at them. Thorn spots are a further list:
 * InitPosForThorn fills it from the cells, then spots are drawn from it and put back.
 */
#include "level/grid/LevelDataController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/GameElementsList.h"
#include "level/grid/IGameElement.h"

namespace GEL = GameElementsList;

std::vector<Modules::Point> LevelDataController::PointsForThorns;

namespace {
engine::Weak<LevelDataController> g_root;

LevelDataController* Root() {
  LevelDataController* r = g_root.get();
  if (!r) engine::Log::Warning("Add LevelDataController on scene");
  return r;
}

bool OneOf(const std::string& kind, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds)
    if (kind == k) return true;
  return false;
}

glm::vec3 ToPosition(const Modules::Point& p) { return {static_cast<float>(p.x), 0.f, static_cast<float>(p.z)}; }
}  // namespace

LevelDataController* LevelDataController::root() { return g_root.get(); }

// The grid that woke last is the one every static call works on.
void LevelDataController::Awake() { g_root = this; }

// The pointer is good only until the next new cell is registered, since growing cells_ may move
// its records. Positions in index_ stay right because no record is ever removed.
LevelDataController::Cell* LevelDataController::Find(const std::string& key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &cells_[it->second];
}

const std::string* LevelDataController::CellKind(const Modules::Point& point) const {
  auto it = index_.find(point.ToString());
  return it == index_.end() ? nullptr : &cells_[it->second].kind;
}

// Registering a known point again replaces its kind in place, so the newest element owns the cell
// and its position in cells_ is kept. On a fresh grid, (0, 0) moves the right border from -6 to 0
// and leaves z at 5; a second cell (0, -1) then moves the down border to -1.
void LevelDataController::RegisterCell(const Modules::Point& point, const std::string& type) {
  LevelDataController* r = Root();
  if (!r) return;
  // One border moves per call, x first: a cell that widens x leaves z alone.
  if (point.x < r->leftPointBorder)
    r->leftPointBorder = point.x;
  else if (point.x > r->rightPointBorder)
    r->rightPointBorder = point.x;
  else if (point.z > r->topPointBorder)
    r->topPointBorder = point.z;
  else if (point.z < r->downPointBorder)
    r->downPointBorder = point.z;
  const std::string key = point.ToString();
  if (Cell* c = r->Find(key)) {
    c->kind = type;
    c->point = point;
    return;
  }
  // The size is read before the push, so it is the position the new record is about to take.
  r->index_.emplace(key, r->cells_.size());
  r->cells_.push_back({type, point});
}

void LevelDataController::SetFreeCell(const Modules::Point& point, const std::string& idCell) {
  LevelDataController* r = Root();
  if (!r) return;
  // Only a cell that still holds this kind: never free a cell another element has taken since.
  Cell* c = r->Find(point.ToString());
  if (!c || c->kind != idCell) return;
  c->kind = GEL::FREE;
  c->point = point;
}

// Looks at the kind alone: neither the borders nor the moving obstacles count here.
bool LevelDataController::IsFreeOrGrassCell(const Modules::Point& point) {
  LevelDataController* r = Root();
  if (!r) return false;
  const std::string* k = r->CellKind(point);
  return !k || OneOf(*k, {GEL::FREE, GEL::GRASS, GEL::GRASS_BLOCK_BOX_MOVING});
}

bool LevelDataController::IsOutField(const Modules::Point& point) {
  LevelDataController* r = Root();
  if (!r) return false;
  return point.x < r->leftPointBorder || point.x > r->rightPointBorder || point.z > r->topPointBorder ||
         point.z < r->downPointBorder;
}

// Tests run from borders to kind to moving obstacles, and the first refusal ends the call. The two
// kind lists differ both ways: mud, sand, ivy, water, hedge buttons and switches admit only a box,
// while thorns and box-blocking grass admit only a non-box.
bool LevelDataController::AccessToMovePoint(const Modules::Point& point, bool isBox) {
  LevelDataController* r = Root();
  if (!r) return false;
  if (IsOutField(point)) return false;
  // A cell never registered is open to both modes, but a moving obstacle standing there
  // blocks it like any other cell.
  const std::string* k = r->CellKind(point);
  const bool kindOk =
      !k ||
      (isBox ? OneOf(*k, {GEL::FREE, GEL::GRASS, GEL::MUD, GEL::SAND, GEL::IVY, GEL::WATER, GEL::COIN, GEL::RESOURCE,
                          GEL::POWERUP, GEL::HEDGE_BUTTON, GEL::SWITCH, GEL::HEDGE_HIDE, GEL::ENERGY})
             : OneOf(*k, {GEL::FREE, GEL::GRASS, GEL::GRASS_BLOCK_BOX_MOVING, GEL::COIN, GEL::RESOURCE, GEL::POWERUP,
                          GEL::ENERGY, GEL::HEDGE_HIDE, GEL::THORNS}));
  if (!kindOk) return false;
  // Each obstacle is asked for its point at the time of the call, so one that moves need not
  // register again. References that have gone empty are skipped.
  for (auto& w : r->dynamicalObstacles)
    if (IGameElement* e = w.get(); e && e->GetPoint() == point) return false;
  return true;
}

int LevelDataController::LeftBorder() {
  LevelDataController* r = Root();
  return r ? r->leftPointBorder : -6;
}
int LevelDataController::RightBorder() {
  LevelDataController* r = Root();
  return r ? r->rightPointBorder : -6;
}
int LevelDataController::TopPointBorder() {
  LevelDataController* r = Root();
  return r ? r->topPointBorder : 5;
}
int LevelDataController::DownPointBorder() {
  LevelDataController* r = Root();
  return r ? r->downPointBorder : 5;
}

void LevelDataController::RegisterDynamicalObstacle(IGameElement* element) {
  LevelDataController* r = Root();
  if (!r || !element) return;
  for (auto& w : r->dynamicalObstacles)
    if (w.get() == element) return;
  r->dynamicalObstacles.emplace_back(element);
}

void LevelDataController::UnRegisterDynamicalObstacle(IGameElement* element) {
  LevelDataController* r = Root();
  if (!r) return;
  // Also sweeps out references that have gone empty, so the list does not keep them after their
  // elements are gone.
  std::erase_if(r->dynamicalObstacles,
                [element](const engine::Weak<IGameElement>& w) { return !w || w.get() == element; });
}

// Repeats are kept, and UnRegisterGrassNotForEnergy removes one entry per call: a point listed
// twice stays barred to fuel cans until it is taken off twice.
void LevelDataController::RegisterGrassNotForEnergy(const Modules::Point& point) {
  if (LevelDataController* r = Root()) r->grassPlaceNotToEnergy.push_back(point.ToString());
}

void LevelDataController::UnRegisterGrassNotForEnergy(const Modules::Point& point) {
  LevelDataController* r = Root();
  if (!r) return;
  auto& list = r->grassPlaceNotToEnergy;
  if (auto it = std::find(list.begin(), list.end(), point.ToString()); it != list.end()) list.erase(it);
}

// Picks evenly among the cells that qualify but reserves nothing: until the caller registers
// something there, a later call may give the same cell.
std::optional<glm::vec3> LevelDataController::GetRandomFreePos(bool energyRequest) {
  LevelDataController* r = Root();
  if (!r) return std::nullopt;
  // Kept for its capacity: coins and cans ask for a cell all through play.
  static std::vector<const Cell*> taken;
  // The pointers left from the last call may no longer be valid after cells_ has grown, so they
  // are dropped before anything reads them.
  taken.clear();
  for (const Cell& c : r->cells_) {
    if (c.kind != GEL::FREE && c.kind != GEL::GRASS) continue;
    if (energyRequest && !r->grassPlaceNotToEnergy.empty()) {
      const std::string key = c.point.ToString();
      const auto& no = r->grassPlaceNotToEnergy;
      if (std::find(no.begin(), no.end(), key) != no.end()) continue;
    }
    taken.push_back(&c);
  }
  // With no free cell there is no answer: a made-up cell would overwrite what stands there.
  if (taken.empty()) return std::nullopt;
  // With three cells the index must be 0, 1 or 2, so this relies on Range leaving out its upper
  // bound.
  const int i = engine::Random::Range(0, static_cast<int>(taken.size()));
  return ToPosition(taken[static_cast<size_t>(i)]->point);
}

void LevelDataController::RegisterExceptionsThorn(const Modules::Point& point) {
  if (LevelDataController* r = Root()) r->exceptionThorns.push_back(point);
}

// Takes a snapshot: cells freed or filled later do not change the list, and exceptions count only
// if registered before this call. The old list is cleared before the grid is looked up, so without
// a grid it ends empty.
void LevelDataController::InitPosForThorn() {
  PointsForThorns.clear();
  LevelDataController* r = Root();
  if (!r) return;
  auto listed = [](const std::vector<Modules::Point>& list, const Modules::Point& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
  };
  for (const Cell& c : r->cells_) {
    if (c.kind != GEL::FREE && c.kind != GEL::GRASS) continue;
    if (listed(PointsForThorns, c.point) || listed(r->exceptionThorns, c.point)) continue;
    PointsForThorns.push_back(c.point);
  }
}

std::optional<glm::vec3> LevelDataController::GetRandomFreePosForThorn() {
  if (PointsForThorns.empty()) return std::nullopt;
  const int i = engine::Random::Range(0, static_cast<int>(PointsForThorns.size()));
  // Copied out first, because the erase shifts the later spots down over this place.
  const Modules::Point p = PointsForThorns[static_cast<size_t>(i)];
  PointsForThorns.erase(PointsForThorns.begin() + i);
  return ToPosition(p);
}

// Works on the static list alone, so it needs no grid. Until a drawn spot comes back through here
// or the list is rebuilt, it cannot be drawn again.
void LevelDataController::ComebackPointFromThron(const Modules::Point& point) {
  if (std::find(PointsForThorns.begin(), PointsForThorns.end(), point) != PointsForThorns.end()) return;
  PointsForThorns.push_back(point);
}

// Leaves the list as it is, so the same point can come up again on the next call.
glm::vec3 LevelDataController::GetRandPoint(const std::vector<Modules::Point>& points) {
  if (points.empty()) return glm::vec3(0);
  return ToPosition(points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))]);
}

glm::vec3 LevelDataController::GetRandPointForThorn(const std::vector<Modules::Point>& points) {
  return GetRandPoint(points);
}
