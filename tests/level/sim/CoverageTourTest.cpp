// The autopilot's route over a generated lawn: it drives over every tile it can reach, step by
// step over cells that can be driven on, and cuts the dead ends on the way past.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/sim/CoverageTour.h"

namespace {

using Modules::Point;

// A lawn drawn row by row (row r is z = r): '.' grass, ' ' bare ground, '#' a wall, 'S' the
// mower on bare ground.
struct Lawn {
  std::vector<std::string> rows;

  char At(const Point& p) const {
    if (p.z < 0 || p.z >= static_cast<int>(rows.size()) || p.x < 0 || p.x >= static_cast<int>(rows[p.z].size()))
      return '#';
    return rows[static_cast<size_t>(p.z)][static_cast<size_t>(p.x)];
  }
  CoverageTour::Costs Costs() const {
    return [this](const Point& p) { return At(p) == '#' ? -1.0f : 1.0f; };
  }
  CoverageTour::Cells Grass() const {
    CoverageTour::Cells out;
    for (int z = 0; z < static_cast<int>(rows.size()); ++z)
      for (int x = 0; x < static_cast<int>(rows[z].size()); ++x)
        if (At(Point(x, z)) == '.') out.insert({x, z});
    return out;
  }
  Point Start() const {
    for (int z = 0; z < static_cast<int>(rows.size()); ++z)
      if (const size_t x = rows[z].find('S'); x != std::string::npos) return Point(static_cast<int>(x), z);
    return Point();
  }
};

constexpr float kTurn = 0.28f;

TEST(CoverageTour, DrivesOverEveryTileItCanReachAndNothingElse) {
  const struct {
    const char* name;
    Lawn lawn;
    size_t unreachable;
  } cases[] = {
      {"open field", {{"......", "..S...", "......", "......"}}, 0},
      {"maze", {{".#....#.", "...#....", ".#.S.##.", "...#...."}}, 0},
      {"walled-off corner", {{"S..#.", "...#.", "####."}}, 3},
      {"no grass", {{"#S  #"}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto grass = c.lawn.Grass();
    const auto route = CoverageTour::Plan(c.lawn.Start(), Point(1, 0), grass, c.lawn.Costs(), kTurn);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), c.lawn.Start());
    std::set<std::pair<int, int>> driven;
    for (size_t i = 1; i < route.size(); ++i) {
      const Point step = route[i] - route[i - 1];
      EXPECT_EQ(std::abs(step.x) + std::abs(step.z), 1) << "step " << i;
      EXPECT_NE(c.lawn.At(route[i]), '#') << "step " << i;
      driven.insert({route[i].x, route[i].z});
    }
    size_t cut = 0;
    for (const auto& tile : grass) cut += driven.count(tile);
    EXPECT_EQ(cut, grass.size() - c.unreachable);
  }
}

// Heading for the nearest tile drives on past the teeth of a comb and comes back for each; the
// route takes every tooth on the way: twelve cells and eight turns.
TEST(CoverageTour, CutsTheDeadEndsOnTheWayPast) {
  const Lawn comb{{"S......", "#.#.#.#"}};
  const auto route = CoverageTour::Plan(comb.Start(), Point(1, 0), comb.Grass(), comb.Costs(), kTurn);
  EXPECT_LE(CoverageTour::Length(route, Point(1, 0), comb.Costs(), kTurn), 12 + 8 * kTurn + 1e-3f);
  EXPECT_EQ(route.size(), 13u);
}

}  // namespace
