#include "level/sim/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "combat/hazards/AutoCreatorThorns.h"
#include "combat/hazards/Bullet.h"
#include "combat/hazards/Laser.h"
#include "combat/hazards/LaserGun.h"
#include "combat/hazards/LaserSwitch.h"
#include "combat/hazards/MonorailGun.h"
#include "combat/hazards/Quadrocopter.h"
#include "combat/monsters/CrazyRivalWalkingBoss.h"
#include "combat/monsters/RivalBoxer.h"
#include "combat/monsters/RivalGun.h"
#include "combat/weapons/Shockwave.h"
#include "combat/walkers/AnimalWalking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/grid/Box.h"
#include "level/grid/ButtonHedge.h"
#include "level/grid/Grass.h"
#include "level/grid/Hedge.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Portal.h"
#include "level/layout/LevelGenerator.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/Turfer.h"
#include "level/pickups/Coin.h"
#include "level/sim/CoverageTour.h"

namespace {

namespace GEL = GameElementsList;
using Cmd = Autopilot::Cmd;
using Modules::Point;
using Cells = std::set<std::pair<int, int>>;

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
// Measured from cut to cut a turn costs three steps (the step of the command still drives on):
// where the whole drive is planned ahead, that is what counts.
constexpr float kTourTurnCost = 0.28f;
constexpr int kTourKicks = 300;
constexpr int kOffTour = 3;  // decisions the usual way before a route is planned again
// Standing this many decisions against a pushed box that does not move: give that push up.
constexpr int kPressLimit = 12;
// A monster's touch costs a fifth of the tank, far more than any detour: the cells it stands on
// or walks into within the look-ahead are driven onto only when no other way is left.
constexpr float kMonsterCost = 60;
constexpr float kMonsterLookAhead = 1.0f;
constexpr float kMonsterTrail = 0.25f;
constexpr float kShotLookAhead = 0.5f;
constexpr size_t kTilesKeptForCoins = 3;
constexpr int kGunReach = 30;  // cells along a rail gun's line of fire
// A beam switched off counts as on again this long before it comes back: time to get clear.
constexpr float kBeamMargin = 3.0f;
// Only the monsters near the mower count: by the time it gets farther they have walked on.
constexpr int kMonsterNear = 3;
constexpr float kMonsterReach = 0.45f;  // half its body: the cells a standing monster overlaps
// A jumper's blast counts as live a little longer than it is, and from this long before the next
// landing: time to drive out of its reach.
constexpr float kBlastMargin = 0.3f;
constexpr float kBlastLead = 1.0f;
// The crazy boss fires its volley at every stop, and a stop comes without warning: the cells on
// its eight lines this near it count as its own.
constexpr int kVolleyReach = 4;
constexpr int kVolleyClear = 2;
constexpr float kSpitLookStep = 0.25f;

// Where a patrol will be `t` seconds on.
glm::vec3 AlongWaypoints(const AnimalWalking& w, glm::vec3 p, float t);

int DirIndex(const std::string& heading) {
  for (int i = 0; i < 4; ++i)
    if (heading == kDirs[static_cast<size_t>(i)].event) return i;
  return 0;
}
int DirIndex(const Point& step) {
  for (int i = 0; i < 4; ++i)
    if (kDirs[static_cast<size_t>(i)].dx == step.x && kDirs[static_cast<size_t>(i)].dz == step.z) return i;
  return 0;
}

bool Has(const Cells& s, const Point& p) { return s.count({p.x, p.z}) > 0; }

Cells Uncut(const std::vector<engine::Weak<Grass>>& tiles) {
  Cells uncut;
  for (const auto& w : tiles) {
    Grass* g = w.get();
    if (!g || !g->gameObject()->activeInHierarchy()) continue;
    const Point p = g->GetPoint();
    uncut.insert({p.x, p.z});
  }
  return uncut;
}

bool OnlyMower(const Hedges::ButtonHedge& b) {
  for (const auto& w : b.colliders)
    if (engine::Collider* c = w.get(); c && c->gameObject()->tag() != GEL::TURFER) return false;
  return true;
}

// Lowered hedges that will rise under the mower: those held down by nothing but the mower (a
// timed button's count runs out then too); a box left on a button keeps its hedges down, timed
// or not, whatever another button of theirs does.
Cells RisingHedges(const std::vector<engine::Weak<Hedges::ButtonHedge>>& buttons) {
  Cells out, held;
  for (const auto& w : buttons) {
    Hedges::ButtonHedge* b = w.get();
    if (!b || !b->active) continue;
    for (Hedges::Hedge* h : b->hedges)
      if (h) (OnlyMower(*b) ? out : held).insert({h->point.x, h->point.z});
  }
  for (const auto& cell : held) out.erase(cell);
  return out;
}

// What the grid says a cell costs, with the rising hedges as walls.
Autopilot::Costs GridCosts(const Cells& rising) {
  LevelDataController* grid = LevelDataController::root();
  return [grid, rising](const Point& p) -> float {
    if (!grid || LevelDataController::IsOutField(p)) return -1;
    const std::string* kind = grid->CellKind(p);
    if (kind && *kind == GEL::HEDGE_HIDE && Has(rising, p)) return -1;
    return Autopilot::CellCost(kind);
  };
}

// The costs with the cells near monsters as walls, or as dear cells.
Autopilot::Costs AvoidingCells(Autopilot::Costs base, const Cells& danger, bool walls) {
  if (danger.empty()) return base;
  return [base = std::move(base), danger, walls](const Point& p) -> float {
    const float c = base(p);
    if (c < 0 || !Has(danger, p)) return c;
    return walls ? -1 : c + kMonsterCost;
  };
}

Point StepOf(Cmd cmd) {
  for (const Dir& d : kDirs)
    if (d.cmd == cmd) return Point(d.dx, d.dz);
  return Point(0, 0);
}

// A step onto a plain cell away from the monsters: the one farthest from the nearest of them,
// straight on where two are as far.
std::optional<Cmd> Aside(const Point& from, const std::string& heading, const Autopilot::Costs& cost,
                         const Cells& danger, const std::vector<glm::vec3>& monsters) {
  const int ahead = DirIndex(heading);
  std::optional<Cmd> best;
  float farthest = -1;
  for (int i = 0; i < 4; ++i) {
    const Dir& d = kDirs[static_cast<size_t>((ahead + i) % 4)];
    const Point next(from.x + d.dx, from.z + d.dz);
    const float c = cost(next);
    if (c < 0 || c > 1 || Has(danger, next)) continue;
    float nearest = std::numeric_limits<float>::max();
    for (const glm::vec3& m : monsters)
      nearest = std::min(nearest, std::hypot(m.x - static_cast<float>(next.x), m.z - static_cast<float>(next.z)));
    if (nearest > farthest + 1e-3f) {
      farthest = nearest;
      best = d.cmd;
    }
  }
  return best;
}

// The cheapest drive, by cell and heading, from `from` to the first cell the goal accepts; the
// command of its first step. None when no such cell can be reached.
std::optional<Cmd> Search(const Point& from, const std::string& heading, const std::function<bool(const Point&)>& goal,
                          const Autopilot::Costs& cost, const Autopilot::Jumps& jumps = {}) {
  struct Entry {
    float cost;
    int x, z, dir, first;
    bool operator>(const Entry& o) const { return cost > o.cost; }
  };
  // Costs are asked for each cell from every side; they hold for the whole search, so each is
  // asked once. Both tables are keyed by the cell (and the heading) packed in one number.
  const auto cellKey = [](int x, int z) {
    return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(z);
  };
  const auto stateKey = [&](int x, int z, int dir) { return cellKey(x, z) * 4 + static_cast<uint64_t>(dir); };
  std::unordered_map<uint64_t, float> costs, best;
  const auto costOf = [&](const Point& p) {
    const auto [it, added] = costs.try_emplace(cellKey(p.x, p.z), 0.0f);
    if (added) it->second = cost(p);
    return it->second;
  };
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int start = DirIndex(heading);
  open.push({0, from.x, from.z, start, -1});
  best[stateKey(from.x, from.z, start)] = 0;
  while (!open.empty()) {
    const Entry e = open.top();
    open.pop();
    if (e.cost > best[stateKey(e.x, e.z, e.dir)]) continue;
    if (e.first >= 0 && goal(Point(e.x, e.z))) return kDirs[static_cast<size_t>(e.first)].cmd;
    for (int d = 0; d < 4; ++d) {
      const Dir& dir = kDirs[static_cast<size_t>(d)];
      Point next(e.x + dir.dx, e.z + dir.dz);
      const float step = costOf(next);
      if (step < 0) continue;
      // Driving into a portal comes out on its exit, still heading the same way.
      if (!jumps.empty())
        if (auto jump = jumps.find({next.x, next.z}); jump != jumps.end()) next = jump->second;
      const float c = e.cost + step + (d == e.dir ? 0.0f : kTurnCost);
      const auto [it, added] = best.try_emplace(stateKey(next.x, next.z, d), c);
      if (!added) {
        if (it->second <= c) continue;
        it->second = c;
      }
      open.push({c, next.x, next.z, d, e.first >= 0 ? e.first : d});
    }
  }
  return std::nullopt;
}

// Every cell reachable from `from`, with its distance in cells.
std::map<std::pair<int, int>, int> Reach(const Point& from, const Autopilot::Costs& cost) {
  std::map<std::pair<int, int>, int> seen{{{from.x, from.z}, 0}};
  std::deque<Point> todo{from};
  while (!todo.empty()) {
    const Point p = todo.front();
    todo.pop_front();
    for (const Dir& d : kDirs) {
      const Point n(p.x + d.dx, p.z + d.dz);
      if (cost(n) < 0 || seen.count({n.x, n.z})) continue;
      seen[{n.x, n.z}] = seen[{p.x, p.z}] + 1;
      todo.push_back(n);
    }
  }
  return seen;
}

// A spitter's line: the cells ahead of it its spit reaches uncovered, nearest first, and how
// many of them the spit reaches now (a crate or a wall in the way cuts it short).
struct SpitLine {
  std::vector<Point> cells;
  size_t live = 0;
};

std::vector<SpitLine> SpitLines() {
  std::vector<SpitLine> out;
  for (RivalGun* gun : engine::GameObject::FindObjectsOfType<RivalGun>()) {
    if (!gun->monster || !gun->gameObject()->activeInHierarchy()) continue;
    const glm::vec3 at = gun->monster->position();
    const glm::vec3 ahead = gun->transform().right();
    const Point step = std::fabs(ahead.x) > std::fabs(ahead.z) ? Point(ahead.x > 0 ? 1 : -1, 0)
                                                                : Point(0, ahead.z > 0 ? 1 : -1);
    // The zone runs from half a cell ahead to its length beyond; the mower's body reaches
    // nearly half a cell into it.
    SpitLine line;
    const Point from = Point::GetPoint(at);
    for (int i = 1; static_cast<float>(i) < RivalGun::DEFAULT_REACH + 0.5f + kMonsterReach; ++i) {
      line.cells.push_back(Point(from.x + step.x * i, from.z + step.z * i));
      if (static_cast<float>(i) < gun->length() + 0.5f + kMonsterReach) line.live = line.cells.size();
    }
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace

float Autopilot::CellCost(const std::string* kind) {
  if (!kind) return -1;  // no ground there
  const std::string& k = *kind;
  // Pickups lie on open lawn: the mower drives over them; lowered hedges, buttons and laser
  // switches likewise.
  if (k == GEL::GRASS || k == GEL::GRASS_BLOCK_BOX_MOVING || k == GEL::FREE || k == GEL::COIN || k == GEL::ENERGY ||
      k == GEL::HEDGE_HIDE || k == GEL::HEDGE_BUTTON || k == GEL::SWITCH)
    return 1;
  // A monster's cell keeps its name after it walks on: the monsters themselves are watched apart.
  if (k == GEL::RIVAL) return 1;
  // Ten times slower: a cell of sand takes as long as ten of lawn.
  if (k == GEL::SAND) return 10;
  // Grown half the time: on average half an obstacle's cost.
  if (k == GEL::IVY) return 15;
  // A fifth of a tank; on the longest tank of the first levels about thirty cells of driving.
  if (k == GEL::STONE || k == GEL::DRIFTWOOD || k == GEL::SPRAY) return 30;
  return -1;
}

std::optional<Cmd> Autopilot::Plan(const Point& from, const std::string& heading) {
  std::vector<engine::Weak<Grass>> tiles;
  for (Grass* g : engine::GameObject::FindObjectsOfType<Grass>()) tiles.emplace_back(g);
  return Plan(from, heading, tiles);
}

std::optional<Cmd> Autopilot::Plan(const Point& from, const std::string& heading,
                                   const std::vector<engine::Weak<Grass>>& tiles) {
  if (!LevelDataController::root()) return std::nullopt;
  const Cells uncut = Uncut(tiles);
  if (uncut.empty()) return std::nullopt;
  return Search(
      from, heading, [&](const Point& p) { return Has(uncut, p); }, GridCosts({}));
}

std::optional<Autopilot::Push> Autopilot::FindPush(const Point& from, const std::vector<engine::Weak<Box>>& boxes,
                                                   const std::vector<engine::Weak<Hedges::ButtonHedge>>& buttons,
                                                   const std::vector<engine::Weak<Grass>>& tiles,
                                                   const std::function<bool(const Box*, const Point&)>& skip) {
  LevelDataController* grid = LevelDataController::root();
  if (!grid) return std::nullopt;
  const Cells uncut = Uncut(tiles);
  if (uncut.empty()) return std::nullopt;
  const Cells rising = RisingHedges(buttons);
  const Costs now = GridCosts(rising);
  const auto reach = Reach(from, now);
  const std::vector<SpitLine> spit = SpitLines();
  std::optional<Push> best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const auto& w : boxes) {
    Box* box = w.get();
    if (!box || !box->gameObject()->activeInHierarchy() || box->destroyed || !box->registered()) continue;
    const Point at = box->GetPoint();
    for (const Dir& d : kDirs) {
      const Point step(d.dx, d.dz);
      if (skip && skip(box, step)) continue;
      const auto behind = reach.find({at.x - step.x, at.z - step.z});
      if (behind == reach.end() || behind->second >= bestDistance) continue;
      // Slide it on over what a box may enter, up to water or a button nothing holds down.
      Cells open{{at.x, at.z}};
      std::optional<Point> target;
      for (Point c = at + step; LevelDataController::AccessToMovePoint(c, true); c = c + step) {
        // A crate in a spitter's live line covers the cells behind it: there it stays.
        for (const SpitLine& line : spit)
          for (size_t i = 0; i < line.live && !target; ++i) {
            if (line.cells[i] != c) continue;
            bool covers = false;
            for (size_t j = i + 1; j < line.cells.size(); ++j) {
              open.insert({line.cells[j].x, line.cells[j].z});
              covers = covers || Has(uncut, line.cells[j]);
            }
            if (covers) target = c;
          }
        if (target) break;
        const std::string* kind = grid->CellKind(c);
        if (kind && *kind == GEL::MUD) break;
        if (kind && *kind == GEL::WATER) {
          open.insert({c.x, c.z});
          target = c;
          break;
        }
        if (kind && *kind == GEL::HEDGE_BUTTON) {
          for (const auto& bw : buttons) {
            Hedges::ButtonHedge* b = bw.get();
            if (!b || Point::GetPoint(b->transform().position()) != c) continue;
            if (b->active && !OnlyMower(*b)) break;
            for (Hedges::Hedge* h : b->hedges)
              if (h) open.insert({h->point.x, h->point.z});
            target = c;
          }
          if (target) break;
        }
      }
      if (!target) continue;
      const Point end = *target;
      const std::string* endKind = grid->CellKind(end);
      const bool sinks = endKind && *endKind == GEL::WATER;
      const Costs after = [&](const Point& p) -> float {
        if (!sinks && p == end) return -1;  // the box stays on the button
        if (Has(open, p)) return 1;
        return now(p);
      };
      bool opens = false;
      for (const auto& [cell, steps] : Reach(Point(at.x - step.x, at.z - step.z), after))
        if (uncut.count(cell)) {
          opens = true;
          break;
        }
      if (!opens) continue;
      best = Push{w, step, end};
      bestDistance = behind->second;
    }
  }
  return best;
}

void Autopilot::Send(Cmd cmd, const std::string& heading) {
  // A command for the heading already driven is only needed to start the level.
  if (Game::Started && kDirs[static_cast<size_t>(DirIndex(heading))].cmd == cmd && heading.size()) return;
  ++commands_;
  Controls::ControlManager::DispatchCommand(cmd);
}

bool Autopilot::DrivePush(const Point& cell, const std::string& heading, bool standing) {
  Box* box = push_->box.get();
  const Point step = push_->step;
  if (!box || !box->gameObject()->activeInHierarchy() || box->destroyed) return false;
  const Point at = box->GetPoint();
  if (at == push_->target && !box->correctInProcess) return false;  // on the button
  const Point behind(at.x - step.x, at.z - step.z);
  if (cell == behind) {
    // Against the box and still not moving it: the way has closed.
    if (standing && ++pressed_ > kPressLimit) {
      failed_.insert({box, {step.x, step.z}});
      return false;
    }
    Send(kDirs[static_cast<size_t>(DirIndex(step))].cmd, heading);
    return true;
  }
  pressed_ = 0;
  const Costs costs = AvoidingCells(GridCosts(RisingHedges(buttons_)), MonsterCells(cell), false);
  // Round the hazards where a way round them leads there.
  auto cmd = Search(
      cell, heading, [&](const Point& p) { return p == behind; }, AvoidingCells(costs, HazardCells(), true), jumps_);
  if (!cmd) cmd = Search(
      cell, heading, [&](const Point& p) { return p == behind; }, costs, jumps_);
  if (!cmd) return false;
  Send(*cmd, heading);
  return true;
}

void Autopilot::Decide(const Point& cell, bool standing) {
  decided_ = cell;
  Turfer* mower = Turfer::root();
  if (!mower || !mower->moveController()) return;
  const std::string& heading = mower->moveController()->GetCurrentVector();
  if (push_ && DrivePush(cell, heading, standing)) return;
  push_.reset();
  const auto grass = Uncut(tiles_);
  const Costs open = AvoidingCells(GridCosts(RisingHedges(buttons_)), HazardCells(), true);
  const Cells danger = MonsterCells(cell);
  Cells coins;
  if (collectCoins)
    for (Coin* c : engine::GameObject::FindObjectsOfType<Coin>()) coins.insert({c->GetPoint().x, c->GetPoint().z});
  auto find = [&](const Costs& costs) {
    std::optional<Cmd> cmd;
    if (!coins.empty()) cmd = Search(
        cell, heading, [&](const Point& p) { return Has(coins, p); }, costs, jumps_);
    // The last tiles end the level: with a coin still behind a monster, they wait.
    if (!cmd && !coins.empty() && grass.size() <= kTilesKeptForCoins &&
        Search(cell, heading, [&](const Point& p) { return Has(coins, p); }, open, jumps_))
      return cmd;
    if (!cmd && !grass.empty())
      cmd = Search(
          cell, heading, [&](const Point& p) { return Has(grass, p); }, costs, jumps_);
    return cmd;
  };
  std::optional<Cmd> cmd;
  if (coins.empty()) cmd = FollowTour(cell, heading, grass, open, danger);
  if (!cmd) cmd = find(AvoidingCells(open, danger, true));
  if (!cmd && !danger.empty()) {
    // Every way passes a monster: take it, but where it leads straight into one, turn aside
    // onto a free cell and wait there for the monster to walk on.
    cmd = find(AvoidingCells(open, danger, false));
    if (cmd && Has(danger, cell + StepOf(*cmd))) {
      // Hemmed in on every side: the step that leads farthest from them.
      std::optional<Cmd> aside = Aside(cell, heading, open, danger, MonstersSoon());
      if (!aside) aside = Aside(cell, heading, open, {}, MonstersSoon());
      if (aside) cmd = aside;
    }
  }
  if (!cmd) {
    // Lasers in the way: drive over a switch that turns them off.
    Cells switches;
    for (LaserSwitch* sw : engine::GameObject::FindObjectsOfType<LaserSwitch>())
      if (sw->enableState) switches.insert({sw->GetPoint().x, sw->GetPoint().z});
    if (!switches.empty() && !grass.empty())
      cmd = Search(
          cell, heading, [&](const Point& p) { return Has(switches, p); }, AvoidingCells(open, danger, true), jumps_);
  }
  if (!cmd) {
    push_ = FindPush(cell, boxes_, buttons_, tiles_, [&](const Box* b, const Point& step) {
      return failed_.count({b, {step.x, step.z}}) > 0;
    });
    pressed_ = 0;
    if (push_ && DrivePush(cell, heading, standing)) return;
    push_.reset();
    // Nothing to drive to for now (the last grass under a jumper's blast or in a spitter's
    // line): keep out of the hazards till they clear rather than drive on into one.
    const Cells hazards = HazardCells();
    if (Has(hazards, cell + StepOf(kDirs[static_cast<size_t>(DirIndex(heading))].cmd)))
      if (const auto aside = Aside(cell, heading, open, hazards, {})) Send(*aside, heading);
    return;
  }
  Send(*cmd, heading);
}

std::optional<Cmd> Autopilot::FollowTour(const Point& cell, const std::string& heading, const Cells& grass,
                                         const Costs& open, const Cells& danger) {
  if (!LevelGenerator::instance() || grass.empty()) return std::nullopt;
  if (offTour_ > 0) {
    --offTour_;
    return std::nullopt;
  }
  // On the route where it was, or a cell or two on.
  bool on = false;
  for (size_t i = tourAt_; i < std::min(tour_.size(), tourAt_ + 3) && !on; ++i)
    if (tour_[i] == cell) {
      tourAt_ = i;
      on = true;
    }
  if (!on) {
    // The lawn's first route is worth the search: the tank barely lasts a good one. Later ones
    // (after a monster drove it off) are quick.
    tour_ = CoverageTour::Plan(cell, StepOf(kDirs[static_cast<size_t>(DirIndex(heading))].cmd), grass, open,
                               kTourTurnCost, tours_++ == 0 ? kTourKicks : 0);
    tourAt_ = 0;
  }
  const Point next = tourAt_ + 1 < tour_.size() ? tour_[tourAt_ + 1] : cell;
  const Point step = next - cell;
  if (std::abs(step.x) + std::abs(step.z) != 1 || open(next) < 0 || Has(danger, next)) {
    // Shut, near a monster, or at its end with grass left: the usual way for a few cells.
    tour_.clear();
    offTour_ = kOffTour;
    return std::nullopt;
  }
  return kDirs[static_cast<size_t>(DirIndex(step))].cmd;
}

std::set<std::pair<int, int>> Autopilot::MonsterCells(const Point& near) const {
  Cells out;
  for (const auto& [g, seen] : monsters_)
    for (const glm::vec3& q : seen.path)
      for (float dx : {-kMonsterReach, kMonsterReach})
        for (float dz : {-kMonsterReach, kMonsterReach}) {
          const Point c(static_cast<int>(std::lround(q.x + dx)), static_cast<int>(std::lround(q.z + dz)));
          if (std::abs(c.x - near.x) + std::abs(c.z - near.z) <= kMonsterNear) out.insert({c.x, c.z});
        }
  return out;
}

std::set<std::pair<int, int>> Autopilot::HazardCells() const {
  Cells out;
  // A thorn vent raises a trap again the moment its last one sinks.
  for (AutoCreatorThorns* vent : engine::GameObject::FindObjectsOfType<AutoCreatorThorns>())
    out.insert({vent->point().x, vent->point().z});
  const float now = engine::Time::time();
  for (RivalBoxer* jumper : engine::GameObject::FindObjectsOfType<RivalBoxer>()) {
    if (!jumper->blastWave || !jumper->gameObject()->activeInHierarchy()) continue;
    const float since = now - jumper->lastLanding;
    const bool live = jumper->lastLanding < 0 || since < Shockwave::LIVE_SECONDS + kBlastMargin ||
                      jumper->timeToJump - since < kBlastLead;
    const auto* sphere = jumper->blastWave->GetComponent<engine::SphereCollider>();
    if (!live || !sphere) continue;
    const glm::vec3 at = jumper->transform().position();
    const float reach = sphere->radius + kMonsterReach;
    const int r = static_cast<int>(std::ceil(reach));
    const Point c = Point::GetPoint(at);
    for (int dx = -r; dx <= r; ++dx)
      for (int dz = -r; dz <= r; ++dz)
        if (std::hypot(static_cast<float>(c.x + dx) - at.x, static_cast<float>(c.z + dz) - at.z) <= reach)
          out.insert({c.x + dx, c.z + dz});
  }
  if (hasSpitters_)
    for (const SpitLine& line : SpitLines())
      for (size_t i = 0; i < line.live; ++i) out.insert({line.cells[i].x, line.cells[i].z});
  // A spitter on its rounds soon turns and looks along its next leg: that line counts already.
  for (RivalGun* gun : hasSpitters_ ? engine::GameObject::FindObjectsOfType<RivalGun>() : std::vector<RivalGun*>{}) {
    if (!gun->monster || !gun->gameObject()->activeInHierarchy()) continue;
    const AnimalWalking* w = gun->monster->gameObject()->GetComponent<AnimalWalking>();
    if (!w || !w->started || w->monsterWalker() || w->pointsWalk.empty()) continue;
    const glm::vec3 at = gun->monster->position();
    for (float t = kSpitLookStep; t <= kMonsterLookAhead + 1e-3f; t += kSpitLookStep) {
      const glm::vec3 q = AlongWaypoints(*w, at, t);
      glm::vec3 d = AlongWaypoints(*w, at, t + kSpitLookStep) - q;
      d.y = 0;
      if (glm::length(d) < 1e-3f) continue;
      d = glm::normalize(d);
      for (float s = 0.5f; s <= 0.5f + RivalGun::DEFAULT_REACH + kMonsterReach; s += 0.5f)
        out.insert({static_cast<int>(std::lround(q.x + d.x * s)), static_cast<int>(std::lround(q.z + d.z * s))});
    }
  }
  for (LaserGun* gun : engine::GameObject::FindObjectsOfType<LaserGun>()) {
    Laser* laser = gun->laser;
    if (!laser) continue;
    bool on = laser->gameObject()->activeInHierarchy();
    if (!on)
      for (const auto& [sw, since] : switchedOff_)
        if (std::find(sw->lasers.begin(), sw->lasers.end(), gun) != sw->lasers.end() &&
            now - since > static_cast<float>(sw->timeToEnable) - kBeamMargin)
          on = true;
    if (!on) continue;
    for (int i = 0; i <= static_cast<int>(std::ceil(laser->maxLength)) + 1; ++i) {
      const glm::vec3 q = laser->position + laser->direction * static_cast<float>(i);
      out.insert({static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.z))});
    }
  }
  return out;
}

std::vector<glm::vec3> Autopilot::MonstersSoon() const {
  std::vector<glm::vec3> out;
  for (const auto& [g, seen] : monsters_) out.push_back(seen.path[seen.path.size() / 2]);
  return out;
}

namespace {

// Where a patrol will be `t` seconds on: to its next waypoint, then round them in order.
glm::vec3 AlongWaypoints(const AnimalWalking& w, glm::vec3 p, float t) {
  const size_t n = w.pointsWalk.size();
  glm::vec3 target = w.goingPos;
  size_t i = static_cast<size_t>(std::max(0, w.curPointWalk));
  float left = t * w.velocityWalk;
  for (size_t legs = 0; legs <= n && left > 0; ++legs) {
    const glm::vec3 d(target.x - p.x, 0, target.z - p.z);
    const float len = glm::length(d);
    if (len >= left) return p + d * (left / len);
    p = glm::vec3(target.x, p.y, target.z);
    left -= len;
    i = (i + 1) % n;
    target = w.pointsWalk[i];
  }
  return p;
}

}  // namespace

void Autopilot::WatchMonsters() {
  if (--stepsToRecount_ <= 0) {
    stepsToRecount_ = 50;
    hasDrones_ = !engine::GameObject::FindObjectsOfType<QuadrocopterFlight>(true).empty();
    hasRailGuns_ = !engine::GameObject::FindObjectsOfType<MonorailGun>(true).empty();
    hasSwitches_ = !engine::GameObject::FindObjectsOfType<LaserSwitch>(true).empty();
    hasSpitters_ = !engine::GameObject::FindObjectsOfType<RivalGun>(true).empty();
  }
  std::map<const engine::GameObject*, Seen> now;
  // The walking bush does not hurt, but it blocks like a wall that moves; a drone crashes into
  // the mower.
  std::vector<engine::GameObject*> walkers;
  for (const char* tag : {GEL::RIVAL, GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT})
    for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag(tag)) walkers.push_back(g);
  if (hasDrones_)
    for (QuadrocopterFlight* drone : engine::GameObject::FindObjectsOfType<QuadrocopterFlight>())
      walkers.push_back(drone->gameObject());
  for (engine::GameObject* g : walkers) {
    const glm::vec3 p = g->transform().position();
    const auto it = monsters_.find(g);
    glm::vec3 v = it == monsters_.end() ? glm::vec3(0) : (p - it->second.at) / engine::Time::fixedDeltaTime();
    v.y = 0;
    // A patrol follows its waypoints; a runner or a chaser is taken to keep its way.
    const AnimalWalking* w = g->GetComponent<AnimalWalking>();
    const bool patrol = w && w->started && !w->monsterWalker() && !w->pointsWalk.empty() && v != glm::vec3(0);
    Seen& seen = now[g];
    seen.at = p;
    // From a moment back, too: the mower's turn sweeps wider than its cell.
    for (float t = -kMonsterTrail; t <= kMonsterLookAhead + 1e-3f; t += 0.25f)
      seen.path.push_back(t > 0 && patrol ? AlongWaypoints(*w, p, t) : p + v * t);
    if (g->GetComponent<CrazyRivalWalkingBoss>()) {
      for (const glm::vec3& d : CrazyRivalWalkingBoss::VECTOR_SHOTS)
        for (int i = 1; i <= kVolleyReach; ++i) seen.path.push_back(p + glm::normalize(d) * static_cast<float>(i));
      // A volley fired beside the mower hits it with several shots at once: never stand next to it.
      for (int dx = -kVolleyClear; dx <= kVolleyClear; ++dx)
        for (int dz = -kVolleyClear; dz <= kVolleyClear; ++dz)
          seen.path.push_back(p + glm::vec3(static_cast<float>(dx), 0, static_cast<float>(dz)));
    }
  }
  // Shots in flight, and the line a rail gun fires along: it aims two seconds before it shoots.
  for (Bullet* b : engine::GameObject::FindObjectsOfType<Bullet>()) {
    if (b->boomed) continue;
    Seen& seen = now[b->gameObject()];
    seen.at = b->transform().position();
    for (float t = 0; t <= kShotLookAhead + 1e-3f; t += 0.05f)
      seen.path.push_back(seen.at + b->directionVector * (b->speed * t));
  }
  for (MonorailGun* gun : hasRailGuns_ ? engine::GameObject::FindObjectsOfType<MonorailGun>() : std::vector<MonorailGun*>{}) {
    if (!gun->bodyMonorailgun) continue;
    Seen& seen = now[gun->gameObject()];
    seen.at = gun->bodyMonorailgun->position();
    const glm::vec3 d = glm::length(gun->vector) > 0 ? glm::normalize(gun->vector) : glm::vec3(1, 0, 0);
    for (int i = 1; i <= kGunReach; ++i) seen.path.push_back(seen.at + d * static_cast<float>(i));
  }
  monsters_ = std::move(now);
  // When each switch turned its lasers off.
  std::map<const LaserSwitch*, float> off;
  for (LaserSwitch* sw : hasSwitches_ ? engine::GameObject::FindObjectsOfType<LaserSwitch>() : std::vector<LaserSwitch*>{}) {
    if (sw->enableState) continue;
    const auto it = switchedOff_.find(sw);
    off[sw] = it == switchedOff_.end() ? engine::Time::time() : it->second;
  }
  switchedOff_ = std::move(off);
}

void Autopilot::Start() {
  for (Grass* g : engine::GameObject::FindObjectsOfType<Grass>()) tiles_.emplace_back(g);
  for (Box* b : engine::GameObject::FindObjectsOfType<Box>()) boxes_.emplace_back(b);
  for (Hedges::ButtonHedge* b : engine::GameObject::FindObjectsOfType<Hedges::ButtonHedge>()) buttons_.emplace_back(b);
  for (Portal* p : engine::GameObject::FindObjectsOfType<Portal>())
    if (p->exitPortal)
      jumps_[{Point::GetPoint(p->transform().position()).x, Point::GetPoint(p->transform().position()).z}] =
          Point::GetPoint(p->exitPortal->position());
}

void Autopilot::Update() {
  // The first command starts the level.
  if (Game::Started || PauseGame::Paused() || !Turfer::root()) return;
  Decide(Turfer::root()->GetPoint());
}

void Autopilot::FixedUpdate() {
  if (!Game::PlayState() || PauseGame::Paused()) return;
  WatchMonsters();
  Turfer* mower = Turfer::root();
  if (!mower || !mower->moveController()) return;
  auto* move = mower->moveController();
  const glm::vec3 p = mower->transform().position();
  const Point cell = mower->GetPoint();
  const glm::vec3 v = move->rBodyVelocity();
  if (move->Turning() || v == glm::vec3(0)) {
    last_ = p;
    still_ = 0;
    // Stopped dead, not turning (thrown back by a monster onto a wall): think again.
    stopped_ = move->Turning() ? 0 : stopped_ + 1;
    if (stopped_ >= 5) {
      stopped_ = 0;
      Decide(cell, true);
    }
    return;
  }
  stopped_ = 0;
  // Standing against something: think again where it stands.
  still_ = glm::length(p - last_) < 1e-4f ? still_ + 1 : 0;
  last_ = p;
  if (still_ >= 5) {
    still_ = 0;
    Decide(cell, true);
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
