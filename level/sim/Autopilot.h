#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Point.h"
#include "level/input/ControlManager.h"

class Grass;

// Steers the mower through the command bus as a player would: at each cell's middle it turns
// toward the nearest uncut grass, planning over the level grid. Trees and borders are never
// driven into, slow sand and obstacles that cost fuel are taken only when they pay off.
class Autopilot : public engine::Component {
 public:
  using Cmd = Controls::ControlManager::CommandType;

  // The command leading from `from` toward the nearest uncut grass, heading `heading` (a turn
  // event name). None when no grass can be reached.
  static std::optional<Cmd> Plan(const Modules::Point& from, const std::string& heading);
  // The same over the given tiles (the uncut ones among them count).
  static std::optional<Cmd> Plan(const Modules::Point& from, const std::string& heading,
                                 const std::vector<engine::Weak<Grass>>& tiles);
  // What it costs to drive onto a cell of this kind; below 0 when it cannot be driven on.
  static float CellCost(const std::string* kind);

  int commandsSent() const { return commands_; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Decide(const Modules::Point& cell);

  std::vector<engine::Weak<Grass>> tiles_;
  std::optional<Modules::Point> decided_;
  glm::vec3 last_{0};
  int still_ = 0;
  int commands_ = 0;
};
