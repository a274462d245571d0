#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"

class Rival;

// How many of an endless lawn's monsters take part: more with every lawn cleared in the run,
// all of them from the tenth on.
class DynamicRivalsController : public engine::Component {
 public:
  std::vector<Rival*> rivals;
  const std::map<int, int> NUM_RIVALS_ON_LEVEL = {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {4, 4},
                                                  {5, 4}, {6, 4}, {7, 4}, {8, 5}, {9, 6}};

  // The count for a lawn index: the table's, or every monster for an index without a row.
  int numRivals(int lawn) const;
  int numRivals() const;
  void init();

  void Awake() override { init(); }
  BM_CLONEABLE(DynamicRivalsController)
};
