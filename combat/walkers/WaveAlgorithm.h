#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/Point.h"
#include "level/layout/Cell.h"

// The first step of a shortest way between two cells of the endless lawn's maze: a wave spreads
// from the start, each cell reached keeps its wave number and the cell it came from, and when
// the wave touches the target the links are followed back to the cell next to the start.
// Works on its own copy of the generator's cells, made when it first runs.
class WaveAlgorithm : public engine::Component {
 public:
  int countInWidth = 10;
  int countInHeight = 10;
  std::vector<std::vector<Cell>> cells;  // [i][j]
  int iNeed = 0;
  int jNeed = 0;
  bool searchingComplete = false;
  Modules::Point targetCell;
  Cell* resultNextCell = nullptr;

  // The cell of the copy to step to from currentCell (x column, z row) toward needCell; null
  // when there is no way, when the two are the same, or when either lies off the grid.
  Cell* search(Modules::Point currentCell, Modules::Point needCell);
  // Copies the loaded generator's cells; walls it changes later are not seen.
  void initCells();

  void Start() override;

 private:
  void clearCells();
  // One wave: from every cell of the frontier to its open neighbours not reached yet.
  void searchNeighboringCells(int way);
  bool isCell(int i, int j) const;
  void calculateWay(Cell* target);

  bool inited_ = false;
  std::vector<Cell*> frontier_;
  std::vector<Cell*> wave_;
  std::vector<int> entry_;  // per cell, its entry in wave_ while it is in this wave
};
