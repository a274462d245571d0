#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/Point.h"
#include "level/layout/Cell.h"

namespace engine {
class Transform;
}

// Builds a new random lawn each time the endless layout is created: a maze of obstacles with
// grass on every open cell, every open cell connected, and an open block of grass around the
// start cell. Generator cell [i, j] stands on the world cell GetPoint() + (i, j).
class LevelGenerator : public engine::Component {
 public:
  using Grid = std::vector<std::vector<Cell>>;  // [i][j]

  int width = 30;
  int height = 11;
  int numFreeLines = 3;  // whole columns opened at random
  Grid cells;
  int freeCellsI = 14;  // the start cell
  int freeCellsJ = 5;
  std::vector<int> grassCellsI{13, 14, 15, 16};  // the always-open block around it
  std::vector<int> grassCellsJ{4, 5, 6};
  float complexity = 0.35f;  // the chance that a wall survives thinning

  // True while a generator exists.
  static inline bool InitState = false;

  engine::Transform* parent = nullptr;  // where the cells go; the generator's own object when unset
  std::optional<engine::Prefab> grass;
  std::vector<engine::Prefab> obstacles;

  static LevelGenerator* instance() { return instance_.get(); }

  // Builds the lawn: the maze, then one grass tile or obstacle on every cell but the start.
  void init(float complexity);
  // The maze alone (steps before drawing), on the generator's size and blocks.
  void generate(float complexity);

  // The loaded generator's cells and size (null and 0 without one), and the world cell of its
  // cell [0, 0].
  static const Grid* GetCells();
  static int GetWidth();
  static int GetHeight();
  static Modules::Point GetPoint();

  const Grid& getCells() const { return cells; }
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  static bool ContainsInArr(const std::vector<int>& arr, int value);

  void Awake() override;
  void OnDestroy() override;

 private:
  void openColumn(int i);
  void connect();
  void closeCutOff();
  void draw();

  static inline engine::Weak<LevelGenerator> instance_;
};
