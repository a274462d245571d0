#pragma once
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "foundation/Point.h"

// A route that drives over every tile of a lawn, cell by cell: for the maze of a generated lawn,
// where always heading for the nearest tile leaves single tiles behind in the dead ends and
// drives back for each of them. Sweeps that take first the neighbour with the fewest uncut
// neighbours of its own cut the dead ends on the way past; several such sweeps, with their ties
// broken differently, are tried and the shortest kept.
class CoverageTour {
 public:
  // What driving onto a cell costs; below 0 when it cannot be driven on.
  using Costs = std::function<float(const Modules::Point&)>;
  using Cells = std::set<std::pair<int, int>>;

  // The route from `from` (its first cell), heading `heading` (a unit step), over every cell of
  // `uncut` that can be reached; a turn costs `turnCost`. Just `from` when none can be reached.
  // Each kick tries one more way out of the best order found (about ten milliseconds a kick on
  // the endless lawn).
  static std::vector<Modules::Point> Plan(const Modules::Point& from, const Modules::Point& heading,
                                          const Cells& uncut, const Costs& cost, float turnCost, int kicks = 0);
  // What driving the route costs: its cells and its turns.
  static float Length(const std::vector<Modules::Point>& route, const Modules::Point& heading, const Costs& cost,
                      float turnCost);
};
