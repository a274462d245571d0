/*
 * Checks the level's cell map: which kind a cell holds, what may enter it, how the borders grow,
 * and how random positions are drawn. The fixture puts one controller into a fresh world, and the
 * tests work mostly through static calls that answer from it, so what one call registers shapes
 * the answers after it. Order therefore matters: cells and exclusions are registered before the
 * queries and draws that depend on them. The last two tests use a bare world to see what the
 * static calls answer when the controller or the start marker is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "level/grid/BorderElement.h"
#include "level/grid/Driftwood.h"
#include "level/grid/FreeCell.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Resource.h"
#include "level/grid/Sand.h"
#include "level/grid/StartPoint.h"
#include "level/grid/Stone.h"
#include "level/grid/Tree.h"

using Modules::Point;
using LDC = LevelDataController;

namespace {

// Members are built in declaration order, so the world stands before grid's initialiser creates an
// object. Keep world first.
struct Grid : ::testing::Test {
  engine::World world;
  LDC* grid = engine::GameObject::Create("Grid")->AddComponent<LDC>();

  // A static element of the given kind on (x, z), registered at once.
  IGameElement* Element(const std::string& kind, int x, int z, bool isStatic = true) {
    // Position, kind and static flag are set before init(), which enters the cell in the map.
    // Calling init() here means a test needs no frame before it asks about the cell.
    auto* g = engine::GameObject::Create(kind);
    g->transform().setPosition({static_cast<float>(x), 0, static_cast<float>(z)});
    auto* e = g->AddComponent<IGameElement>();
    e->type = kind;
    e->isStaticObj = isStatic;
    e->init();
    return e;
  }
};

// Expected answers for one kind: box is AccessToMovePoint with true, walker the same call with
// false, and freeOrGrass is IsFreeOrGrassCell.
struct AccessCase {
  const char* kind;  // "" = never registered
  bool box, walker, freeOrGrass;
};

TEST_F(Grid, EveryCellKindAgainstBoxWalkerAndFreeQueries) {
  // The three answers are independent. GrassBlockBoxMoving and Thorns stop a box but let a walker
  // through, Sand and Water do the reverse, and a Coin cell is open to both yet doesn't count as
  // free.
  const std::vector<AccessCase> cases = {
      {"", true, true, true},
      {"Free", true, true, true},
      {"Grass", true, true, true},
      {"GrassBlockBoxMoving", false, true, true},
      {"Border", false, false, false},
      {"Tree", false, false, false},
      {"Stone", false, false, false},
      {"Driftwood", false, false, false},
      {"Sand", true, false, false},
      {"Mud", true, false, false},
      {"Spray", false, false, false},
      {"Water", true, false, false},
      {"Ivy", true, false, false},
      {"Hedge", false, false, false},
      {"HedgeHide", true, true, false},
      {"HedgeButton", true, false, false},
      {"Powerup", true, true, false},
      {"Box", false, false, false},
      {"Coin", true, true, false},
      {"Energy", true, true, false},
      {"Resource", true, true, false},
      {"Rival", false, false, false},
      {"Switch", true, false, false},
      {"Thorns", false, true, false},
      {"DestructibleStaticObj", false, false, false},
  };
  // Corners widen the borders to take in row z = 0; each case cell widens it further right.
  Element("Free", -6, 5);
  // This cell lies outside on both axes, but one call widens one side, so only the right border
  // moves, to 10. The cell at (-6, -6) is then inside in x and brings the lower border down to -6.
  Element("Free", 10, -6);
  Element("Free", 10, 5);
  Element("Free", -6, -6);
  int x = -5;
  for (const auto& c : cases) {
    const Point p(x++, 0);
    // The unregistered case comes first, at x = -5, where the corners already put it inside the
    // borders. Further right than 10 it would be refused as outside instead of answered as open.
    if (*c.kind) Element(c.kind, p.x, p.z);
    EXPECT_EQ(LDC::AccessToMovePoint(p, true), c.box) << c.kind << " box";
    EXPECT_EQ(LDC::AccessToMovePoint(p, false), c.walker) << c.kind << " walker";
    EXPECT_EQ(LDC::IsFreeOrGrassCell(p), c.freeOrGrass) << c.kind;
  }
}

TEST_F(Grid, MovingObstacleBlocksBothModesAndOutsideBordersIsRefused) {
  Element("Grass", -6, 5);
  Element("Grass", 2, -2);  // widens x only
  Element("Grass", 0, -2);  // borders now x -6..2, z -2..5
  Element("Grass", 0, 0);
  Element("Coin", 1, 0);
  IGameElement* cow = Element("DestructibleDynamicalObj", 0, 0, false);
  EXPECT_EQ(*grid->CellKind(Point(0, 0)), "Grass");  // moving obstacles never enter the map
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(0, 0), true));
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(0, 0), false));
  // 1.2 rounds to cell 1, so the obstacle leaves the grass at (0, 0) and stands on the coin. A
  // coin cell is open to a walker, so the refusal there can only come from the obstacle.
  cow->transform().setPosition({1.2f, 0, 0});  // asked where it stands now
  EXPECT_TRUE(LDC::AccessToMovePoint(Point(0, 0), false));
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(1, 0), false));
  // A cell inside the borders that was never registered is open, until an obstacle stands there.
  EXPECT_TRUE(LDC::AccessToMovePoint(Point(1, 1), true));
  EXPECT_TRUE(LDC::AccessToMovePoint(Point(1, 1), false));
  cow->transform().setPosition({0.9f, 0, 1.3f});
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(1, 1), true));
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(1, 1), false));
  // Back on the coin cell before it is destroyed, so that the cell opening again shows the
  // obstacle no longer counts.
  cow->transform().setPosition({1, 0, 0});
  cow->destroy();
  EXPECT_TRUE(LDC::AccessToMovePoint(Point(1, 0), false));
  EXPECT_FALSE(cow->gameObject()->activeSelf());

  EXPECT_TRUE(LDC::AccessToMovePoint(Point(1, 1), true));  // inside, never registered
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(3, 0), true));
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(-7, 0), false));
  EXPECT_TRUE(LDC::IsOutField(Point(0, 6)));
  EXPECT_TRUE(LDC::IsOutField(Point(0, -3)));
  // The borders belong to the field: the corner (-6, -2) is still inside, while z = 6 and z = -3
  // are one cell out.
  EXPECT_FALSE(LDC::IsOutField(Point(-6, -2)));
}

TEST_F(Grid, BordersStartAtMinusSixFiveAndGrowOneSideACall) {
  // Left equals right and top equals down, so the field starts as the single cell (-6, 5).
  EXPECT_EQ(LDC::LeftBorder(), -6);
  EXPECT_EQ(LDC::RightBorder(), -6);
  EXPECT_EQ(LDC::TopPointBorder(), 5);
  EXPECT_EQ(LDC::DownPointBorder(), 5);
  LDC::RegisterCell(Point(7, -5), "Grass");  // widens x only
  EXPECT_EQ(LDC::RightBorder(), 7);
  EXPECT_EQ(LDC::DownPointBorder(), 5);
  LDC::RegisterCell(Point(0, -5), "Grass");
  EXPECT_EQ(LDC::DownPointBorder(), -5);
  LDC::RegisterCell(Point(0, 9), "Grass");
  LDC::RegisterCell(Point(-9, 0), "Grass");
  LDC::RegisterCell(Point(0, 0), "Grass");  // inside: nothing shrinks or grows
  EXPECT_EQ(LDC::LeftBorder(), -9);
  EXPECT_EQ(LDC::RightBorder(), 7);
  EXPECT_EQ(LDC::TopPointBorder(), 9);
  EXPECT_EQ(LDC::DownPointBorder(), -5);
}

TEST_F(Grid, FreeingOnlyTakesBackACellThatStillHoldsTheKind) {
  LDC::RegisterCell(Point(1, 1), "Box");
  LDC::RegisterCell(Point(1, 1), "Coin");
  // The caller names the kind it is vacating. The coin has replaced the box here, so the box's
  // late call must not wipe it.
  LDC::SetFreeCell(Point(1, 1), "Box");
  EXPECT_EQ(*grid->CellKind(Point(1, 1)), "Coin");
  LDC::SetFreeCell(Point(1, 1), "Coin");
  EXPECT_EQ(*grid->CellKind(Point(1, 1)), "Free");
  LDC::SetFreeCell(Point(4, 4), "Coin");  // never registered: stays so
  EXPECT_EQ(grid->CellKind(Point(4, 4)), nullptr);

  // Elements free their own cell through destroy().
  IGameElement* tree = Element("Tree", 2, 2);
  tree->destroy();
  EXPECT_EQ(*grid->CellKind(Point(2, 2)), "Free");
}

TEST_F(Grid, CellElementsRegisterTheirKindWhenTheyStart) {
  struct Row {
    std::function<IGameElement*(engine::GameObject*)> add;
    const char* kind;
  };
  const std::vector<Row> rows = {
      {[](engine::GameObject* g) { return g->AddComponent<FreeCell>(); }, "Free"},
      {[](engine::GameObject* g) { return g->AddComponent<BorderElement>(); }, "Border"},
      {[](engine::GameObject* g) { return g->AddComponent<Tree>(); }, "Tree"},
      {[](engine::GameObject* g) { return g->AddComponent<Stone>(); }, "Stone"},
      {[](engine::GameObject* g) { return g->AddComponent<Sand>(); }, "Sand"},
      {[](engine::GameObject* g) { return g->AddComponent<Driftwood>(); }, "Driftwood"},
      {[](engine::GameObject* g) {
         // A Resource gets its kind from the test, and must have it before the frame below
         // registers the cell.
         auto* r = g->AddComponent<Resource>();
         r->type = "Resource";
         return r;
       },
       "Resource"},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    auto* g = engine::GameObject::Create(rows[i].kind);
    // z = 0.4 rounds to row 0, so the lookups below also check that positions are rounded to
    // cells.
    g->transform().setPosition({static_cast<float>(i), 0, 0.4f});
    rows[i].add(g);
  }
  // Nobody calls init() here: the first frame starts the components, and that registers them.
  world.Frame(1.0 / 60);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string* k = grid->CellKind(Point(static_cast<int>(i), 0));
    ASSERT_NE(k, nullptr) << rows[i].kind;
    EXPECT_EQ(*k, rows[i].kind);
  }
}

TEST_F(Grid, RandomFreeCellsFollowTheSeedAndSkipCellsNotForEnergy) {
  // Cells 0 to 5 can be drawn, 6 and 7 cannot. Cells 0 to 3 are then barred for energy, which
  // leaves it only 4 and 5.
  for (int x = 0; x < 5; ++x) LDC::RegisterCell(Point(x, 0), "Grass");
  LDC::RegisterCell(Point(5, 0), "Free");
  LDC::RegisterCell(Point(6, 0), "Tree");
  LDC::RegisterCell(Point(7, 0), "Water");
  for (int x = 0; x < 4; ++x) LDC::RegisterGrassNotForEnergy(Point(x, 0));
  LDC::RegisterGrassNotForEnergy(Point(3, 0));  // listed twice: one removal leaves it listed
  LDC::UnRegisterGrassNotForEnergy(Point(3, 0));

  auto draw = [](bool energy) {
    std::vector<int> xs;
    for (int i = 0; i < 40; ++i) xs.push_back(static_cast<int>(LDC::GetRandomFreePos(energy)->x));
    return xs;
  };
  // The same seed before both runs must give the same 40 cells. It also makes the full set
  // expected below repeatable rather than a matter of luck.
  engine::Random::Seed(7);
  const auto any = draw(false);
  engine::Random::Seed(7);
  EXPECT_EQ(draw(false), any);
  EXPECT_EQ(std::set<int>(any.begin(), any.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
  const auto energy = draw(true);
  EXPECT_EQ(std::set<int>(energy.begin(), energy.end()), (std::set<int>{4, 5}));
  EXPECT_EQ(LDC::GetRandomFreePos(false)->y, 0.f);
}

TEST_F(Grid, NoFreeCellGivesNoPositionAndNothingIsOverwritten) {
  LDC::RegisterCell(Point(0, 0), "Tree");
  LDC::RegisterCell(Point(1, 0), "Grass");
  LDC::RegisterGrassNotForEnergy(Point(1, 0));
  EXPECT_FALSE(LDC::GetRandomFreePos(true).has_value());
  // Water takes the place of the last grass cell, so now even a draw that ignores the energy list
  // finds nothing.
  LDC::RegisterCell(Point(1, 0), "Water");
  EXPECT_FALSE(LDC::GetRandomFreePos(false).has_value());
  EXPECT_EQ(*grid->CellKind(Point(0, 0)), "Tree");
  EXPECT_EQ(LDC::GetRandPoint({}), glm::vec3(0));
}

TEST_F(Grid, ThornSpotsSkipExceptionsAndComeBackOnlyOnce) {
  for (int x = 0; x < 4; ++x) LDC::RegisterCell(Point(x, 0), x == 3 ? "Free" : "Grass");
  LDC::RegisterCell(Point(4, 0), "Tree");
  // Registered before InitPosForThorn builds the list, so cell 1 is left out of it along with the
  // tree at 4.
  LDC::RegisterExceptionsThorn(Point(1, 0));
  LDC::InitPosForThorn();
  ASSERT_EQ(LDC::PointsForThorns, (std::vector<Point>{Point(0, 0), Point(2, 0), Point(3, 0)}));

  engine::Random::Seed(3);
  std::set<int> seen;
  // Each draw takes its spot out of the list, so three draws give three different cells and a
  // fourth gives none.
  for (int i = 0; i < 3; ++i) seen.insert(static_cast<int>(LDC::GetRandomFreePosForThorn()->x));
  EXPECT_EQ(seen, (std::set<int>{0, 2, 3}));
  EXPECT_FALSE(LDC::GetRandomFreePosForThorn().has_value());  // empty: the rise is skipped

  LDC::ComebackPointFromThron(Point(2, 0));
  LDC::ComebackPointFromThron(Point(2, 0));
  EXPECT_EQ(LDC::PointsForThorns, (std::vector<Point>{Point(2, 0)}));
}

TEST(GridWithoutController, CallsLogAndAnswerNeutrally) {
  engine::World world;
  engine::LogCapture log;
  LDC::RegisterCell(Point(0, 0), "Grass");
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(0, 0), false));
  EXPECT_FALSE(LDC::GetRandomFreePos(false).has_value());
  EXPECT_EQ(LDC::LeftBorder(), -6);
  // One message for each of the four calls above; the answers are a refusal, no position and the
  // starting border.
  EXPECT_EQ(log.Count("Add LevelDataController on scene"), 4);
}

TEST(StartPointMarker, GivesItsPositionOrLogsWhenMissing) {
  engine::World world;
  engine::LogCapture log;
  EXPECT_EQ(StartPoint::GetPosition(), glm::vec3(0));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Add Gameobject StartPoint on scene"));
  auto* g = engine::GameObject::Create("StartPoint");
  g->transform().setPosition({3, 0, -2});
  // The marker is found as soon as it is added, with no frame run in between.
  g->AddComponent<StartPoint>();
  EXPECT_EQ(StartPoint::GetPosition(), glm::vec3(3, 0, -2));
}

}  // namespace
