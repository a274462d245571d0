#include "level/layout/LevelGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void LevelGenerator::Awake() {
  instance_ = this;
  InitState = true;
}

void LevelGenerator::OnDestroy() {
  if (instance_.get() == this || !instance_) {
    instance_.reset();
    InitState = false;
  }
}

const LevelGenerator::Grid* LevelGenerator::GetCells() {
  LevelGenerator* g = instance();
  return g ? &g->cells : nullptr;
}
int LevelGenerator::GetWidth() { return instance() ? instance()->width : 0; }
int LevelGenerator::GetHeight() { return instance() ? instance()->height : 0; }
Modules::Point LevelGenerator::GetPoint() {
  LevelGenerator* g = instance();
  return g ? Modules::Point::GetPoint(g->transform().position()) : Modules::Point();
}

bool LevelGenerator::ContainsInArr(const std::vector<int>& arr, int value) {
  return std::find(arr.begin(), arr.end(), value) != arr.end();
}

void LevelGenerator::init(float c) {
  // Every wall picks one of the obstacles: without any there is nothing to draw a wall with.
  if (obstacles.empty() || !grass) {
    engine::Log::Error("LevelGenerator needs a grass template and at least one obstacle template: no lawn is built");
    cells.clear();
    return;
  }
  generate(c);
  draw();
}

void LevelGenerator::openColumn(int i) {
  for (Cell& cell : cells[i]) cell.setFreeState();
}

void LevelGenerator::generate(float c) {
  complexity = c;
  if (width < 1 || height < 1) {
    cells.clear();
    return;
  }
  cells.clear();
  cells.reserve(width);
  for (int i = 0; i < width; ++i) {
    cells.emplace_back();
    cells[i].reserve(height);
    for (int j = 0; j < height; ++j) cells[i].emplace_back(i, j);
  }

  openColumn(0);
  for (int i = 1; i < width - 1; ++i) {
    bool opened = false;
    for (Cell& cell : cells[i]) {
      if (engine::Random::Value() > 0.5f) {
        cell.setFreeState();
        opened = true;
      } else {
        cell.setWallState();
      }
    }
    if (!opened) cells[i][engine::Random::Range(0, height)].setFreeState();
  }
  openColumn(width - 1);

  auto inside = [&](int i, int j) { return i >= 0 && i < width && j >= 0 && j < height; };
  if (inside(freeCellsI, freeCellsJ)) cells[freeCellsI][freeCellsJ].setFreeState();
  for (int i : grassCellsI)
    for (int j : grassCellsJ)
      if (inside(i, j)) cells[i][j].setFreeState();

  // Whole columns opened at random, each drawn among those not drawn yet.
  std::vector<int> columns(width);
  for (int i = 0; i < width; ++i) columns[i] = i;
  const int lines = std::min(numFreeLines, width);
  for (int n = 0; n < lines; ++n) {
    const int k = engine::Random::Range(0, static_cast<int>(columns.size()));
    openColumn(columns[k]);
    columns.erase(columns.begin() + k);
  }

  connect();

  for (auto& column : cells)
    for (Cell& cell : column)
      if (cell.isWall() && engine::Random::Value() > complexity) cell.setFreeState();
  closeCutOff();
}

// Thinning can open a wall whose neighbours all stay walls: grass there could never be cut and
// the lawn never cleared. Such cells stay walls. Everything open before thinning is connected
// to the last column, so only cells that thinning opened can be cut off.
void LevelGenerator::closeCutOff() {
  std::vector<std::vector<bool>> reached(width, std::vector<bool>(height, false));
  std::vector<Cell*> queue;
  queue.reserve(static_cast<size_t>(width) * height);
  for (Cell& cell : cells[width - 1]) {
    reached[width - 1][cell.j()] = true;
    queue.push_back(&cell);
  }
  for (size_t q = 0; q < queue.size(); ++q) {
    const int i = queue[q]->i(), j = queue[q]->j();
    const int around[4][2] = {{i, j - 1}, {i + 1, j}, {i, j + 1}, {i - 1, j}};
    for (const auto& n : around) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
      Cell& c = cells[n[0]][n[1]];
      if (c.isWall() || reached[n[0]][n[1]]) continue;
      reached[n[0]][n[1]] = true;
      queue.push_back(&c);
    }
  }
  for (auto& column : cells)
    for (Cell& cell : column)
      if (!reached[cell.i()][cell.j()]) cell.setWallState();
}

// Every vertical run of open cells reaches the next column, at the run's lowest row when no row
// of it did already; the last column is all open, so every open cell is connected.
void LevelGenerator::connect() {
  for (int k = 1; k < width; ++k) {
    for (int r = 0; r < height; ++r) {
      if (cells[k - 1][r].isWall() || !cells[k][r].isWall()) continue;
      int low = r, high = r;
      while (low > 0 && !cells[k - 1][low - 1].isWall()) --low;
      while (high < height - 1 && !cells[k - 1][high + 1].isWall()) ++high;
      bool reaches = false;
      for (int j = low; j <= high && !reaches; ++j) reaches = !cells[k][j].isWall();
      if (!reaches) cells[k][r].setFreeState();
    }
  }
}

void LevelGenerator::draw() {
  engine::Transform* into = parent ? parent : &transform();
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      if (i == freeCellsI && j == freeCellsJ) continue;  // the mower's start: nothing stands there
      const engine::Prefab& t =
          cells[i][j].isWall() ? obstacles[engine::Random::Range(0, static_cast<int>(obstacles.size()))] : *grass;
      engine::GameObject* g = engine::GameObject::Instantiate(t, into);
      const float y = g->transform().localPosition().y;
      g->transform().setLocalPosition({static_cast<float>(i), y, static_cast<float>(j)});
    }
  }
}
