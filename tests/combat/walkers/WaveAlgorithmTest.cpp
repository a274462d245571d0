#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/walkers/WaveAlgorithm.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "level/layout/LevelGenerator.h"

using Modules::Point;

namespace {

// A maze given as rows: row j of the list is row j of the grid, character i its column;
// '#' is a wall.
struct Wave : ::testing::Test {
  engine::World world;
  LevelGenerator* generator = engine::GameObject::Create("LevelGenerator")->AddComponent<LevelGenerator>();

  WaveAlgorithm* Maze(const std::vector<std::string>& rows) {
    generator->height = static_cast<int>(rows.size());
    generator->width = static_cast<int>(rows[0].size());
    generator->cells.clear();
    for (int i = 0; i < generator->width; ++i) {
      generator->cells.emplace_back();
      for (int j = 0; j < generator->height; ++j) {
        generator->cells[i].emplace_back(i, j);
        if (rows[j][i] != '#') generator->cells[i][j].setFreeState();
      }
    }
    return engine::GameObject::Create("Rival")->AddComponent<WaveAlgorithm>();
  }
};

struct WaveCase {
  const char* name;
  std::vector<std::string> rows;
  Point from, to;
  std::optional<Point> step;  // none: no way
};

TEST_F(Wave, FirstStepOfTheWay) {
  const std::vector<std::string> open3 = {"...", "...", "..."};
  const std::vector<WaveCase> cases = {
      {"next to the start", open3, {1, 1}, {1, 2}, Point(1, 2)},
      // Both ways are two long; x + 1 is tried before z + 1 and (0, -1) is off the grid.
      {"tie on an open grid", open3, {0, 0}, {1, 1}, Point(1, 0)},
      {"a wall as target is reached", {"...", "...", ".#."}, {1, 1}, {1, 2}, Point(1, 2)},
      {"a wall as target further off", {".#.", ".#.", "..."}, {0, 0}, {1, 1}, Point(0, 1)},
      {"start enclosed by walls", {".#.", "#.#", ".#."}, {1, 1}, {0, 0}, std::nullopt},
      {"start equal to target", open3, {2, 2}, {2, 2}, std::nullopt},
      {"target walled off", {"..#.", "..#.", "..#."}, {0, 0}, {3, 1}, std::nullopt},
      {"target off the grid", open3, {1, 1}, {3, 1}, std::nullopt},
      {"target off the grid, negative", open3, {1, 1}, {0, -1}, std::nullopt},
      {"start off the grid", open3, {-1, 0}, {1, 1}, std::nullopt},
      {"start off the grid, far side", open3, {1, 3}, {1, 1}, std::nullopt},
      // A cell reached twice in one wave moves to its later place in the wave, which decides
      // between later ways of equal length (keeping it at its first place would give (4, 2)).
      {"reordered wave decides a tie", {"...#..", ".#...#", "......", "....##", "###..#"}, {4, 1}, {0, 1}, Point(3, 1)},
      {"reordered wave decides a tie, 2",
       {".....#", "...#..", "......", "...##.", ".....#"},
       {5, 1},
       {2, 1},
       Point(4, 1)},
      {"reordered wave decides a tie, 3",
       {"#.....", "......", ".##...", "...#.#", "......"},
       {1, 3},
       {5, 0},
       Point(0, 3)},
      {"long way round", {"....", "###.", "....", ".###", "...."}, {0, 0}, {3, 4}, Point(1, 0)},
  };
  for (const auto& c : cases) {
    WaveAlgorithm* wave = Maze(c.rows);
    const Cell* next = wave->search(c.from, c.to);
    if (!c.step) {
      EXPECT_EQ(next, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(next, nullptr) << c.name;
    EXPECT_EQ(Point(next->i(), next->j()), *c.step) << c.name;
    EXPECT_TRUE(wave->searchingComplete) << c.name;
  }
}

TEST_F(Wave, SearchesWorkOnTheirOwnCopy) {
  WaveAlgorithm* wave = Maze({"...", "...", "..."});
  const Cell* first = wave->search({0, 0}, {2, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Point(first->i(), first->j()), Point(1, 0));
  // The generator's own cells keep no wave data, and a wall it raises later is not seen.
  for (const auto& column : generator->cells)
    for (const Cell& c : column) {
      EXPECT_EQ(c.way, -1);
      EXPECT_EQ(c.parent, nullptr);
    }
  generator->cells[1][0].setWallState();
  EXPECT_EQ(wave->search({0, 0}, {2, 0}), first);
  // A fresh copy sees it; the answer is a cell of the copy.
  WaveAlgorithm* other = engine::GameObject::Create("Rival")->AddComponent<WaveAlgorithm>();
  const Cell* round = other->search({0, 0}, {2, 0});
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(Point(round->i(), round->j()), Point(0, 1));
  EXPECT_EQ(round, &other->cells[0][1]);
  // Searches do not carry over: a way that was found is found again after a failed one.
  EXPECT_EQ(other->search({0, 0}, {5, 5}), nullptr);
  EXPECT_EQ(other->search({0, 0}, {2, 0}), round);
}

TEST_F(Wave, WithoutAGeneratorThereIsNoWay) {
  engine::GameObject::Destroy(generator->gameObject());
  world.Frame(0.02);
  EXPECT_EQ(LevelGenerator::GetCells(), nullptr);
  WaveAlgorithm* wave = engine::GameObject::Create("Rival")->AddComponent<WaveAlgorithm>();
  EXPECT_EQ(wave->search({0, 0}, {1, 0}), nullptr);
  EXPECT_EQ(wave->countInWidth, 0);
}

}  // namespace
