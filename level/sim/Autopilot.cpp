#include "level/sim/Autopilot.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/GameElementsList.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/grid/Grass.h"
#include "level/grid/LevelDataController.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/Turfer.h"

namespace {

namespace GEL = GameElementsList;
using Cmd = Autopilot::Cmd;

struct Dir {
  int dx, dz;
  const char* event;
  Cmd cmd;
};
// Right, up, left, bottom: the order ties are broken in.
constexpr std::array<Dir, 4> kDirs = {{
    {1, 0, "rotateRight", Cmd::right},
    {0, 1, "rotateUp", Cmd::up},
    {-1, 0, "rotateLeft", Cmd::left},
    {0, -1, "rotateBottom", Cmd::bottom},
}};

// A turn stops the mower for two physics steps: about a fifth of a cell.
constexpr float kTurnCost = 0.2f;

int DirIndex(const std::string& heading) {
  for (int i = 0; i < 4; ++i)
    if (heading == kDirs[static_cast<size_t>(i)].event) return i;
  return 0;
}

}  // namespace

float Autopilot::CellCost(const std::string* kind) {
  if (!kind) return -1;  // no ground there
  const std::string& k = *kind;
  // Pickups lie on open lawn: the mower drives over them.
  if (k == GEL::GRASS || k == GEL::GRASS_BLOCK_BOX_MOVING || k == GEL::FREE || k == GEL::COIN || k == GEL::ENERGY)
    return 1;
  // Ten times slower: a cell of sand takes as long as ten of lawn.
  if (k == GEL::SAND) return 10;
  // A fifth of a tank; on the longest tank of the first levels about thirty cells of driving.
  if (k == GEL::STONE || k == GEL::DRIFTWOOD || k == GEL::SPRAY) return 30;
  return -1;
}

std::optional<Cmd> Autopilot::Plan(const Modules::Point& from, const std::string& heading) {
  std::vector<engine::Weak<Grass>> tiles;
  for (Grass* g : engine::GameObject::FindObjectsOfType<Grass>()) tiles.emplace_back(g);
  return Plan(from, heading, tiles);
}

std::optional<Cmd> Autopilot::Plan(const Modules::Point& from, const std::string& heading,
                                   const std::vector<engine::Weak<Grass>>& tiles) {
  LevelDataController* grid = LevelDataController::root();
  if (!grid) return std::nullopt;
  std::set<std::pair<int, int>> uncut;
  for (const auto& w : tiles) {
    Grass* g = w.get();
    if (!g || !g->gameObject()->activeInHierarchy()) continue;
    const Modules::Point p = g->GetPoint();
    uncut.insert({p.x, p.z});
  }
  if (uncut.empty()) return std::nullopt;

  // Cheapest drive, by cell and heading, from the mower's cell; the first step is remembered.
  using State = std::tuple<int, int, int>;  // x, z, heading
  struct Entry {
    float cost;
    int x, z, dir, first;
    bool operator>(const Entry& o) const { return cost > o.cost; }
  };
  std::map<State, float> best;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int start = DirIndex(heading);
  open.push({0, from.x, from.z, start, -1});
  best[{from.x, from.z, start}] = 0;
  while (!open.empty()) {
    const Entry e = open.top();
    open.pop();
    if (e.cost > best[{e.x, e.z, e.dir}]) continue;
    if (e.first >= 0 && uncut.count({e.x, e.z})) return kDirs[static_cast<size_t>(e.first)].cmd;
    for (int d = 0; d < 4; ++d) {
      const Dir& dir = kDirs[static_cast<size_t>(d)];
      const Modules::Point next(e.x + dir.dx, e.z + dir.dz);
      if (LevelDataController::IsOutField(next)) continue;
      const float step = CellCost(grid->CellKind(next));
      if (step < 0) continue;
      const float cost = e.cost + step + (d == e.dir ? 0.0f : kTurnCost);
      const State s{next.x, next.z, d};
      auto it = best.find(s);
      if (it != best.end() && it->second <= cost) continue;
      best[s] = cost;
      open.push({cost, next.x, next.z, d, e.first >= 0 ? e.first : d});
    }
  }
  return std::nullopt;
}

void Autopilot::Decide(const Modules::Point& cell) {
  decided_ = cell;
  Turfer* mower = Turfer::root();
  if (!mower || !mower->moveController()) return;
  const std::string& heading = mower->moveController()->GetCurrentVector();
  std::optional<Cmd> cmd = Plan(cell, heading, tiles_);
  if (!cmd) return;
  // A command for the heading already driven is only needed to start the level.
  if (Game::Started && kDirs[static_cast<size_t>(DirIndex(heading))].cmd == *cmd && heading.size()) return;
  ++commands_;
  Controls::ControlManager::DispatchCommand(*cmd);
}

void Autopilot::Start() {
  for (Grass* g : engine::GameObject::FindObjectsOfType<Grass>()) tiles_.emplace_back(g);
}

void Autopilot::Update() {
  // The first command starts the level.
  if (Game::Started || PauseGame::Paused() || !Turfer::root()) return;
  Decide(Turfer::root()->GetPoint());
}

void Autopilot::FixedUpdate() {
  if (!Game::PlayState() || PauseGame::Paused()) return;
  Turfer* mower = Turfer::root();
  if (!mower || !mower->moveController()) return;
  auto* move = mower->moveController();
  const glm::vec3 p = mower->transform().position();
  const Modules::Point cell = mower->GetPoint();
  const glm::vec3 v = move->rBodyVelocity();
  if (move->Turning() || v == glm::vec3(0)) {
    last_ = p;
    still_ = 0;
    return;
  }
  // Standing against something: think again where it stands.
  still_ = glm::length(p - last_) < 1e-4f ? still_ + 1 : 0;
  last_ = p;
  if (still_ >= 5) {
    still_ = 0;
    Decide(cell);
    return;
  }
  if (decided_ && *decided_ == cell) return;
  // The middle of the cell is near when it lies within half a step along the heading.
  const float step = std::sqrt(v.x * v.x + v.z * v.z) * engine::Time::fixedDeltaTime();
  const float along =
      std::fabs(v.x) > std::fabs(v.z) ? p.x - static_cast<float>(cell.x) : p.z - static_cast<float>(cell.z);
  const float ahead = (std::fabs(v.x) > std::fabs(v.z) ? (v.x > 0 ? -along : along) : (v.z > 0 ? -along : along));
  // `ahead` is how far the middle still lies in front; decide on the last step before it or on it.
  if (ahead <= step * 0.5f + 1e-4f) Decide(cell);
}
