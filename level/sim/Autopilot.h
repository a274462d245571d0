#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Point.h"
#include "level/input/ControlManager.h"

class Box;
class Coin;
class Grass;
class LaserSwitch;
namespace Hedges {
class ButtonHedge;
}

// Steers the mower through the command bus as a player would: at each cell's middle it turns
// toward the nearest uncut grass, planning over the level grid. Trees and borders are never
// driven into, slow sand and obstacles that cost fuel are taken only when they pay off. When no
// grass can be reached it looks for a box to push that opens a way (sunk in water, or left on a
// hedge button), pushes it there and plans again. Portals are ways to their exits. Asked to, it
// fetches every coin that lies on the lawn before it cuts on. It keeps clear of monsters, shots
// and a rail gun's line of fire, takes laser beams for walls and drives over a switch to turn
// them off; a jumper's blast is a wall round it from just before each landing till it ends. On a
// generated lawn it follows a route planned over all the grass, where one tile left in a dead
// end would cost a drive back.
class Autopilot : public engine::Component {
 public:
  using Cmd = Controls::ControlManager::CommandType;
  // What driving onto a cell costs; below 0 when it cannot be driven on.
  using Costs = std::function<float(const Modules::Point&)>;
  // Portal cells and the exit each leads to.
  using Jumps = std::map<std::pair<int, int>, Modules::Point>;

  bool collectCoins = false;

  // The command leading from `from` toward the nearest uncut grass, heading `heading` (a turn
  // event name). None when no grass can be reached.
  static std::optional<Cmd> Plan(const Modules::Point& from, const std::string& heading);
  // The same over the given tiles (the uncut ones among them count).
  static std::optional<Cmd> Plan(const Modules::Point& from, const std::string& heading,
                                 const std::vector<engine::Weak<Grass>>& tiles);
  // What it costs to drive onto a cell of this kind; below 0 when it cannot be driven on.
  static float CellCost(const std::string* kind);

  // A push that opens a way to uncut grass: the box, the way it goes and the cell it ends on.
  struct Push {
    engine::Weak<Box> box;
    Modules::Point step;
    Modules::Point target;
  };
  // Over the given boxes, buttons and tiles, from where the mower stands; none when no push helps.
  // Pushes `skip` accepts are not considered.
  static std::optional<Push> FindPush(const Modules::Point& from, const std::vector<engine::Weak<Box>>& boxes,
                                      const std::vector<engine::Weak<Hedges::ButtonHedge>>& buttons,
                                      const std::vector<engine::Weak<Grass>>& tiles,
                                      const std::function<bool(const Box*, const Modules::Point&)>& skip = {});

  int commandsSent() const { return commands_; }
  bool pushing() const { return push_.has_value(); }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // At a cell's middle, or standing against something.
  void Decide(const Modules::Point& cell, bool standing = false);
  // Drives behind the box and on into it; false once the push is over (done or hopeless).
  bool DrivePush(const Modules::Point& cell, const std::string& heading, bool standing);
  void Send(Cmd cmd, const std::string& heading);
  // On a generated lawn: the next step of a route over all its grass, planned anew whenever the
  // mower is off it. None where that step is shut or near a monster: then the usual way.
  std::optional<Cmd> FollowTour(const Modules::Point& cell, const std::string& heading,
                                const std::set<std::pair<int, int>>& grass, const Costs& open,
                                const std::set<std::pair<int, int>>& danger);
  // Where each monster stands and how it moves, sampled every physics step.
  void WatchMonsters();
  // The cells near `near` that the monsters stand on or walk into soon.
  std::set<std::pair<int, int>> MonsterCells(const Modules::Point& near) const;
  // Thorn vents' cells, those under a jumper's blast or in a spitter's live line, and those of
  // the laser beams that are on or come back on soon.
  std::set<std::pair<int, int>> HazardCells() const;
  // Where the monsters will be in half the look-ahead.
  std::vector<glm::vec3> MonstersSoon() const;

  std::vector<engine::Weak<Grass>> tiles_;
  std::vector<engine::Weak<Box>> boxes_;
  std::vector<engine::Weak<Hedges::ButtonHedge>> buttons_;
  Jumps jumps_;
  std::optional<Push> push_;
  std::set<std::pair<const Box*, std::pair<int, int>>> failed_;
  std::optional<Modules::Point> decided_;
  std::vector<Modules::Point> tour_;
  size_t tourAt_ = 0;
  int tours_ = 0;    // routes planned on this lawn
  int offTour_ = 0;  // decisions left the usual way
  // Each monster's position and where it will be, from a moment back to the look-ahead.
  struct Seen {
    glm::vec3 at{0};
    std::vector<glm::vec3> path;
  };
  std::map<const engine::GameObject*, Seen> monsters_;
  std::map<const LaserSwitch*, float> switchedOff_;  // game time each switch turned its lasers off
  // Drones, rail guns and laser switches come with the layout: each step's look for them is
  // skipped on a lawn without any, asked again every second.
  bool hasDrones_ = false, hasRailGuns_ = false, hasSwitches_ = false, hasSpitters_ = false;
  int stepsToRecount_ = 0;
  glm::vec3 last_{0};
  int still_ = 0;
  int stopped_ = 0;  // physics steps in a row without speed and not turning
  int pressed_ = 0;  // decisions in a row spent standing against the pushed box
  int commands_ = 0;
};
