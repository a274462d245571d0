#include "combat/walkers/WaveAlgorithm.h"

#include "level/layout/LevelGenerator.h"

void WaveAlgorithm::Start() {
  if (!inited_) initCells();
}

void WaveAlgorithm::initCells() {
  inited_ = true;
  cells.clear();
  const LevelGenerator::Grid* source = LevelGenerator::GetCells();
  countInWidth = source ? LevelGenerator::GetWidth() : 0;
  countInHeight = source ? LevelGenerator::GetHeight() : 0;
  if (!source || static_cast<int>(source->size()) < countInWidth) {
    countInWidth = countInHeight = 0;
    return;
  }
  cells.resize(countInWidth);
  for (int i = 0; i < countInWidth; ++i) {
    const auto& column = (*source)[i];
    if (static_cast<int>(column.size()) < countInHeight) {
      cells.clear();
      countInWidth = countInHeight = 0;
      return;
    }
    cells[i].reserve(countInHeight);
    for (int j = 0; j < countInHeight; ++j) cells[i].push_back(Cell::Copy(column[j]));
  }
  entry_.assign(static_cast<size_t>(countInWidth) * countInHeight, -1);
}

void WaveAlgorithm::clearCells() {
  for (auto& column : cells)
    for (Cell& c : column) {
      c.way = -1;
      c.parent = nullptr;
    }
}

// The target counts as open even when it is a wall, so a way to it can be found.
bool WaveAlgorithm::isCell(int i, int j) const {
  if (i < 0 || j < 0 || i >= countInWidth || j >= countInHeight) return false;
  return !cells[i][j].isWall() || (i == iNeed && j == jNeed);
}

Cell* WaveAlgorithm::search(Modules::Point currentCell, Modules::Point needCell) {
  if (!inited_) initCells();
  targetCell = needCell;
  iNeed = needCell.x;
  jNeed = needCell.z;
  searchingComplete = false;
  clearCells();
  resultNextCell = nullptr;
  // The caller's own cell lies on the grid; one that does not has no way anywhere.
  if (currentCell.x < 0 || currentCell.z < 0 || currentCell.x >= countInWidth || currentCell.z >= countInHeight)
    return nullptr;

  Cell* start = &cells[currentCell.x][currentCell.z];
  start->way = 0;
  Cell* target =
      (iNeed >= 0 && jNeed >= 0 && iNeed < countInWidth && jNeed < countInHeight) ? &cells[iNeed][jNeed] : nullptr;
  frontier_.assign(1, start);
  for (int way = 1;; ++way) {
    searchNeighboringCells(way);
    // Cells of earlier waves leave the list, so only a target reached by this wave is in it.
    if (target && target->way == way) {
      searchingComplete = true;
      calculateWay(target);
      break;
    }
    if (frontier_.empty()) break;
  }
  return resultNextCell;
}

// Neighbours are tried in the order z - 1, x + 1, z + 1, x - 1, and the first point of the
// frontier to reach a cell becomes its parent. A cell appended again within the same wave keeps
// its wave number and parent but moves to its later place in the list; a cell of an earlier
// wave is dropped. Dropped entries are blanked and squeezed out at the end of the wave, which
// leaves the list in the same order as removing them on the spot.
void WaveAlgorithm::searchNeighboringCells(int way) {
  wave_.clear();
  for (Cell* p : frontier_) {
    const int x = p->i(), z = p->j();
    const int around[4][2] = {{x, z - 1}, {x + 1, z}, {x, z + 1}, {x - 1, z}};
    for (const auto& n : around) {
      if (!isCell(n[0], n[1])) continue;
      Cell* c = &cells[n[0]][n[1]];
      const int at = static_cast<int>(wave_.size());
      wave_.push_back(c);
      int& entry = entry_[static_cast<size_t>(c->i()) * countInHeight + c->j()];
      if (c->way == -1) {
        c->way = way;
        c->parent = p;
        entry = at;
      } else if (c->way == way) {
        wave_[entry] = nullptr;
        entry = at;
      } else {
        wave_[at] = nullptr;
      }
    }
  }
  frontier_.clear();
  for (Cell* c : wave_)
    if (c) frontier_.push_back(c);
}

// Back from the target to the cell reached directly from the start.
void WaveAlgorithm::calculateWay(Cell* target) {
  Cell* c = target;
  while (c->parent && c->parent->parent) c = c->parent;
  resultNextCell = c;
}
