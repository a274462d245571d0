#pragma once
#include "foundation/Point.h"

// One cell of a generated maze: its column and row, whether it is a wall, and the two working
// fields of the path search (wave number and the cell it was reached from).
class Cell {
 public:
  Cell(int i, int j) : point(i, j), i_(i), j_(j) {}

  int i() const { return i_; }
  int j() const { return j_; }
  bool isWall() const { return isWall_; }
  bool close() const { return isWall_; }

  void setFreeState() { isWall_ = false; }
  void setWallState() { isWall_ = true; }

  // A new cell with the same column, row, wall flag, wave number and parent.
  static Cell Copy(const Cell& cell) {
    Cell c(cell.i_, cell.j_);
    c.isWall_ = cell.isWall_;
    c.way = cell.way;
    c.parent = cell.parent;
    return c;
  }

  int way = -1;
  Cell* parent = nullptr;
  Modules::Point point;

 private:
  int i_;
  int j_;
  bool isWall_ = true;
};
