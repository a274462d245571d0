/*
 * Tests the maze generator of the endless lawn: the shape of the maze, its thinning, the tiles
 * hung under the generator and the answers to unusual settings. The tests build a generator with
 * one shared helper inside a live World, then call generate for the cells alone or init for the
 * cells and their tiles. Mazes that are compared depend on the global random state, so it is
 * seeded right before they are made. A plain breadth-first search supplies the distances against
 * which the game's own path search is measured.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "combat/walkers/WaveAlgorithm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/GameElementsList.h"
#include "level/grid/BorderElement.h"
#include "level/grid/Grass.h"
#include "level/grid/GrassController.h"
#include "level/grid/Kinds.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Tree.h"
#include "level/layout/LevelGenerator.h"
#include "level/layout/LevelLoader.h"

using Modules::Point;
using Grid = LevelGenerator::Grid;

namespace {

constexpr int kWidth = 30;
constexpr int kHeight = 11;
const Point kStart(14, 5);

// Distances from the start through open cells, -1 where it cannot be reached.
std::vector<std::vector<int>> Distances(const Grid& cells, Point from) {
  // The outer index is the column x and the inner one the row z, as in the grid itself. The grid
  // must have at least one column, since cells[0] is read.
  std::vector<std::vector<int>> d(cells.size(), std::vector<int>(cells[0].size(), -1));
  std::deque<Point> q{from};
  d[from.x][from.z] = 0;
  while (!q.empty()) {
    const Point p = q.front();
    q.pop_front();
    for (const Point n : {Point(p.x, p.z - 1), Point(p.x + 1, p.z), Point(p.x, p.z + 1), Point(p.x - 1, p.z)}) {
      if (n.x < 0 || n.z < 0 || n.x >= static_cast<int>(cells.size()) || n.z >= static_cast<int>(cells[0].size()))
        continue;
      // A distance already set doubles as the visited mark, without which two neighbours would
      // queue each other for ever. The queue hands cells out in order of distance, so the first
      // value written is the shortest.
      if (cells[n.x][n.z].isWall() || d[n.x][n.z] >= 0) continue;
      d[n.x][n.z] = d[p.x][p.z] + 1;
      q.push_back(n);
    }
  }
  return d;
}

int Walls(const Grid& cells) {
  int n = 0;
  for (const auto& column : cells)
    for (const Cell& c : column) n += c.isWall();
  return n;
}

LevelGenerator* Generator() {
  auto* g = engine::GameObject::Create("LevelGenerator")->AddComponent<LevelGenerator>();
  // Puts the start cell at the world's origin in x and z: -14 + 14 = 0 and -5 + 5 = 0.
  g->transform().setPosition({-14, 0, -5});
  // The level's own cell templates, as the endless layout's loader gives them.
  RegisterGridKinds();
  g->grass = LevelLoader::CellTemplate(GameElementsList::GRASS);
  g->obstacles = {*LevelLoader::CellTemplate(GameElementsList::TREE),
                  *LevelLoader::CellTemplate(GameElementsList::BORDER_ELEMENT)};
  return g;
}

class Mazes : public ::testing::TestWithParam<float> {};

// The maze alone, a thousand times at each complexity.
TEST_P(Mazes, EveryLawnIsOneConnectedMazeAroundAnOpenStart) {
  const float complexity = GetParam();
  engine::World world;
  LevelGenerator* g = Generator();
  long wallsBefore = 0, wallsAfter = 0;
  for (uint64_t seed = 1; seed <= 1000; ++seed) {
    // With nothing thinned the same seed gives the maze as it stood before thinning.
    engine::Random::Seed(seed);
    g->generate(1.0f);
    // A copy, because the next generate refills the same cells.
    const Grid unthinned = g->cells;
    engine::Random::Seed(seed);
    g->generate(complexity);
    const Grid& cells = g->cells;
    ASSERT_EQ(cells.size(), static_cast<size_t>(kWidth));
    ASSERT_EQ(cells[0].size(), static_cast<size_t>(kHeight));
    for (int i = 0; i < kWidth; ++i)
      for (int j = 0; j < kHeight; ++j) {
        ASSERT_EQ(cells[i][j].i(), i);
        ASSERT_EQ(cells[i][j].j(), j);
        // Thinning only opens.
        if (cells[i][j].isWall()) {
          ASSERT_TRUE(unthinned[i][j].isWall()) << "seed " << seed;
        }
      }
    wallsBefore += Walls(unthinned);
    wallsAfter += Walls(cells);

    // The open block spans 4 columns by 3 rows and is not centred: from the start at 14,5 it
    // reaches one column back but two forward.
    for (int i = 13; i <= 16; ++i)
      for (int j = 4; j <= 6; ++j) ASSERT_FALSE(cells[i][j].isWall()) << "seed " << seed << " block " << i << "," << j;
    for (int j = 0; j < kHeight; ++j) {
      ASSERT_FALSE(cells[0][j].isWall()) << "seed " << seed;
      ASSERT_FALSE(cells[kWidth - 1][j].isWall()) << "seed " << seed;
    }

    const auto d = Distances(cells, kStart);
    WaveAlgorithm* wave = engine::GameObject::Create("Rival")->AddComponent<WaveAlgorithm>();
    EXPECT_EQ(wave->search(kStart, kStart), nullptr);
    for (int i = 0; i < kWidth; ++i)
      for (int j = 0; j < kHeight; ++j) {
        if (cells[i][j].isWall()) continue;
        ASSERT_GE(d[i][j], 0) << "seed " << seed << ": open cell " << i << "," << j << " cut off";
        if (d[i][j] == 0) continue;
        const Cell* next = wave->search({i, j}, kStart);
        ASSERT_NE(next, nullptr) << "seed " << seed << " from " << i << "," << j;
        ASSERT_EQ(std::abs(next->i() - i) + std::abs(next->j() - j), 1) << "seed " << seed;
        // Each step must bring the walker one nearer, so from distance 7 the start is reached in 7
        // steps, with no loop or detour.
        ASSERT_EQ(d[next->i()][next->j()], d[i][j] - 1) << "seed " << seed << " from " << i << "," << j;
      }
    engine::GameObject::Destroy(wave->gameObject());
    world.Frame(0.02);
  }
  // The share is taken over the sum of a thousand mazes: at 0.55, between 0.53 and 0.57 of the
  // walls must remain. The casts keep the division from being done in whole numbers, which would
  // give 0 or 1.
  EXPECT_NEAR(static_cast<double>(wallsAfter) / static_cast<double>(wallsBefore), complexity, 0.02);
}

// Applies to every TEST_P of the suite, including the one below, so each of them runs a thousand
// seeds at three complexities.
INSTANTIATE_TEST_SUITE_P(Complexities, Mazes, ::testing::Values(0.35f, 0.55f, 0.75f));

// The drawn lawn: every cell but the start carries its tile, and the tiles register.
TEST_P(Mazes, TheLawnStandsOnTheGridWithItsGrassCounted) {
  const float complexity = GetParam();
  for (uint64_t seed = 1; seed <= 1000; ++seed) {
    engine::World world;
    // Both controllers stand before init runs, so that they are there when the tiles register.
    auto* counter = engine::GameObject::Create("Level")->AddComponent<GameControllers::GrassController>();
    auto* grid = counter->gameObject()->AddComponent<LevelDataController>();
    LevelGenerator* g = Generator();
    engine::Random::Seed(seed);
    g->init(complexity);
    world.Frame(0.02);

    int grass = 0, obstacles = 0, open = 0;
    for (engine::Transform* t : g->transform().children()) {
      engine::GameObject& o = *t->gameObject();
      grass += o.GetComponent<Grass>() != nullptr;
      obstacles += o.GetComponent<Tree>() != nullptr || o.GetComponent<BorderElement>() != nullptr;
    }
    for (const auto& column : g->cells)
      for (const Cell& c : column) open += !c.isWall();
    // 30 x 11 = 330 cells, less the start, which gets no tile.
    EXPECT_EQ(g->transform().children().size(), 329u);
    EXPECT_EQ(grass + obstacles, 329);
    // The open block around the start alone gives 4 x 3 - 1 = 11 grass tiles.
    EXPECT_GE(grass, 11);
    EXPECT_EQ(grass, open - 1);
    EXPECT_EQ(counter->totalCount, grass);

    // Generator cell [i, j] is the world cell (-14 + i, -5 + j); the start cell holds nothing.
    EXPECT_EQ(LevelGenerator::GetPoint(), Point(-14, -5));
    for (int i = 0; i < kWidth; ++i)
      for (int j = 0; j < kHeight; ++j) {
        const std::string* kind = grid->CellKind(Point(-14 + i, -5 + j));
        if (i == kStart.x && j == kStart.z) {
          EXPECT_EQ(kind, nullptr);
          continue;
        }
        ASSERT_NE(kind, nullptr) << i << "," << j;
        if (g->cells[i][j].isWall())
          EXPECT_TRUE(*kind == GameElementsList::TREE || *kind == GameElementsList::BORDER_ELEMENT) << *kind;
        else
          EXPECT_EQ(*kind, GameElementsList::GRASS);
      }
    // The borders are the outermost cells themselves, not the lines past them: -14 + 29 = 15 and
    // -5 + 10 = 5.
    EXPECT_EQ(LevelDataController::LeftBorder(), -14);
    EXPECT_EQ(LevelDataController::RightBorder(), 15);
    EXPECT_EQ(LevelDataController::DownPointBorder(), -5);
    EXPECT_EQ(LevelDataController::TopPointBorder(), 5);
  }
}

TEST(EndlessLawn, ObstaclesOfBothKindsComeUp) {
  engine::World world;
  engine::GameObject::Create("Grid")->AddComponent<LevelDataController>();
  LevelGenerator* g = Generator();
  engine::Random::Seed(3);
  g->init(0.75f);
  int trees = 0, borders = 0;
  for (engine::Transform* t : g->transform().children()) {
    trees += t->gameObject()->tag() == GameElementsList::TREE;
    borders += t->gameObject()->tag() == GameElementsList::BORDER_ELEMENT;
  }
  EXPECT_GT(trees, 10);
  EXPECT_GT(borders, 10);
}

TEST(EndlessLawn, TheSameSeedGivesTheSameLawn) {
  engine::World world;
  LevelGenerator* g = Generator();
  // Reads g->cells anew at each call, so one lambda serves all three mazes; the columns are joined
  // into one string.
  auto walls = [&] {
    std::string s;
    for (const auto& column : g->cells)
      for (const Cell& c : column) s += c.isWall() ? '#' : '.';
    return s;
  };
  engine::Random::Seed(11);
  g->generate(0.5f);
  const std::string first = walls();
  // Another seed in between shows that the repeat comes from the seed and not from cells left over
  // from the first call.
  engine::Random::Seed(12);
  g->generate(0.5f);
  EXPECT_NE(walls(), first);
  engine::Random::Seed(11);
  g->generate(0.5f);
  EXPECT_EQ(walls(), first);
}

TEST(EndlessLawn, WithoutObstacleTemplatesNoLawnIsBuilt) {
  engine::World world;
  // Has to exist before init, or the message would be missed.
  engine::LogCapture log;
  LevelGenerator* g = Generator();
  g->obstacles.clear();
  g->init(0.5f);
  world.Frame(0.02);
  EXPECT_TRUE(g->transform().children().empty());
  EXPECT_TRUE(g->cells.empty());
  EXPECT_TRUE(log.Contains("at least one obstacle template"));
}

TEST(EndlessLawn, MoreFreeLinesThanColumnsOpenEveryColumn) {
  engine::World world;
  LevelGenerator* g = Generator();
  // More than the 30 columns there are, so generate has to finish even though a hundred different
  // ones cannot be found.
  g->numFreeLines = 100;
  engine::Random::Seed(5);
  g->generate(0.75f);
  EXPECT_EQ(Walls(g->cells), 0);
  EXPECT_TRUE(LevelGenerator::ContainsInArr(g->grassCellsI, 16));
  EXPECT_FALSE(LevelGenerator::ContainsInArr(g->grassCellsJ, 7));
}

}  // namespace
